#pragma once

#include <QFont>
#include <QQuickPaintedItem>

namespace zarn {

/// Centred, shadowed text whose colour blends between its four corners. It shrinks to fit the item's width.
class GradientText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY changed)
    /// A GradientTextDataModel.
    Q_PROPERTY(QVariantMap corners MEMBER corners_ NOTIFY changed)

public:
    explicit GradientText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QImage Lettering(const QRect& box, const QFont& font) const;

    QString text_;
    QFont font_;
    QVariantMap corners_;
};

} // namespace zarn
