#pragma once

#include "core/core.h"

namespace zarn {

/// What one final bid means to a player. A loss costs no gems beyond the entry.
struct RowInfoPosta {
    int Chiamata = 0;
    qint64 Chips = 0;
    qint64 GemmeVinci = 0;
    qint64 GemmeAbbandono = 0;

    bool operator==(const RowInfoPosta&) const = default;
};
BOOST_DESCRIBE_STRUCT(RowInfoPosta, (), (Chiamata, Chips, GemmeVinci, GemmeAbbandono))

/// One row for each multiplier that a bid at this table can reach. The caller plays for twice as much.
std::vector<RowInfoPosta> StakeRows(const ZarnRoomProperty& table, bool chiamante);

/// Explains the money of a table, or of a mode together with its switches.
class InfoPostaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant table READ Table CONSTANT)
    /// Null for a table.
    Q_PROPERTY(QVariant mode READ Mode CONSTANT)
    Q_PROPERTY(double disponibilitaGemme READ DisponibilitaGemme CONSTANT)
    Q_PROPERTY(double disponibilitaChips READ DisponibilitaChips CONSTANT)

public:
    static constexpr char Path[] = "InfoPostaRoom";
    struct Arguments {
        ZarnRoomProperty table;
        std::optional<ModalitaModel> mode;
    };

    InfoPostaManager(Core& core, Arguments arguments) : Screen(core.navigator), arguments_(std::move(arguments)) {}

    QVariant Table() const { return ToVariant(arguments_.table); }
    QVariant Mode() const { return ToVariant(arguments_.mode); }
    double DisponibilitaGemme() const;
    double DisponibilitaChips() const;
    Q_INVOKABLE QVariant Rows(bool chiamante) const { return ToVariant(StakeRows(arguments_.table, chiamante)); }

private:
    Arguments arguments_;
};

} // namespace zarn
