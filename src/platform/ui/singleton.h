#pragma once

#include <QQmlEngine>

namespace zarn {

/// Makes one client's long-lived object the QML singleton of its type in that client's engine.
template <class T>
void Expose(QQmlEngine& engine, T& object)
{
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    engine.setProperty(T::staticMetaObject.className(), QVariant::fromValue<QObject*>(&object));
}

template <class T>
T* Exposed(const QQmlEngine* engine)
{
    return static_cast<T*>(engine->property(T::staticMetaObject.className()).template value<QObject*>());
}

} // namespace zarn

/// For a class that is handed to Expose. It must have no default constructor, or QML would make its own.
#define ZARN_QML_SINGLETON(Class)                                                                                      \
    QML_ELEMENT                                                                                                        \
    QML_SINGLETON                                                                                                      \
public:                                                                                                                \
    static Class* create(QQmlEngine* engine, QJSEngine*)                                                               \
    {                                                                                                                  \
        return zarn::Exposed<Class>(engine);                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:

/// For a class that views bind to and never create.
#define ZARN_CONTROLLER                                                                                                \
    QML_ELEMENT                                                                                                        \
    QML_UNCREATABLE("Controllers are made in C++")
