#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"
#include "shell/settings/skins.h"

namespace zarn {

/// The backgrounds, or the table cloths, that the server offers.
class SkinList : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* choices READ Choices CONSTANT)
    /// The list itself has not arrived yet.
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)

public:
    SkinList(Owner* parent, BackEndManager& web, Skin& skin) : Owner(parent), web_(web), skin_(skin) {}

    RowModel* Choices() { return &rows_; }
    bool Loading() const { return loading_; }

    /// `script` lists the pictures of `folder`.
    void Load(const QString& folder, const QString& script);
    /// Apart from the row, because QML releases a picture that it holds inside a `var`.
    Q_INVOKABLE QImage ImageAt(int index) const;
    Q_INVOKABLE void OnClick(int index);

signals:
    void changed();

private:
    struct Choice {
        QString Name;
        /// Null unless it has arrived.
        QImage Image;
        bool Loading = true;
        bool Selected = false;
        QByteArray png;

        BOOST_DESCRIBE_CLASS(Choice, (), (Name, Loading, Selected), (), ())
    };

    void LoadImage(const QString& address, std::size_t index);

    BackEndManager& web_;
    Skin& skin_;
    std::vector<Choice> choices_;
    RowModel rows_{this};
    bool loading_ = false;
};

} // namespace zarn
