/*
 * Turns decks.json into deck designs, with the style of each suit resolved to plain values. A deck
 * names its family, and the family supplies the drawings and style of its four suits. Three style
 * layers are merged for a suit: common, deck, suit.
 */
#include "decks/deck_design.h"

#include "renderer/job.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace zarn::assets {
namespace {

// A share of 0 gives `from` and 1 gives `to`; the result is written as #rrggbb.
QString Blend(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share))
        .name();
}

/// Later layers override earlier ones, and a value may be the name of another entry, as in "coat": "red".
Placeholders Style(std::initializer_list<QJsonValue> layers)
{
    const QColor light(0xfff6dc);
    const QColor shadow(0x2a1008);

    QVariantMap entries;
    for (const QJsonValue& layer : layers)
        entries.insert(layer.toObject().toVariantMap());

    Placeholders style;
    for (const auto& [name, entry] : entries.asKeyValueRange()) {
        // One step of lookup: with "red": "#b01010", the entry "coat": "red" becomes "#b01010",
        // while a value that names no entry stays as it is. Reading from the merged layers makes
        // the order of entries irrelevant.
        const QString value = entries.value(entry.toString(), entry).toString();
        style[name] = value;
        // Only values in # notation get shades; others, such as the name of a frame, are passed on
        // alone.
        if (value.startsWith('#')) {
            style[name + "-light"] = Blend(QColor(value), light, name == "gold" ? 0.5F : 0.26F);
            style[name + "-dark"] = Blend(QColor(value), shadow, 0.32F);
        }
    }
    return style;
}

} // namespace

std::vector<DeckDesign> ReadDeckDesigns(const Job& job)
{
    QJsonParseError error;
    const QJsonDocument catalogue = QJsonDocument::fromJson(job.Read("decks.json").toUtf8(), &error);
    if (catalogue.isNull())
        throw RenderError("decks.json: " + error.errorString());

    std::vector<DeckDesign> designs;
    for (const QJsonValue deck : catalogue["decks"].toArray()) {
        DeckDesign design{deck["name"].toString(), deck["doubleHeaded"].toBool()};
        const QJsonArray family = catalogue["families"][deck["family"].toString()].toArray();
        // An unknown family reads as an empty array and fails here too, which keeps the suit index
        // below within range.
        if (family.size() != suitCount)
            throw RenderError("decks.json: " + design.name + " needs a family of four suits");
        for (int suit = 0; suit < suitCount; ++suit)
            design.suits[suit] = {family[suit]["drawings"].toVariant().toStringList(),
                                  Style({catalogue["common"], deck["style"], family[suit]["style"]})};
        designs.push_back(std::move(design));
    }
    return designs;
}

} // namespace zarn::assets
