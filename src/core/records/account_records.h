#pragma once

#include "platform/base/record.h"

namespace zarn {

/// The digits of a code sent by mail or by SMS.
inline constexpr qsizetype CodeLength = 6;

/// A request for an unlock code.
struct VerificDataModel {
    QString TELEFONO;
    QString EMAIL;
    /// Always empty: the code travels only by SMS.
    QString PASSWORD;
    bool VERIFICATO = false;
};
BOOST_DESCRIBE_STRUCT(VerificDataModel, (), (TELEFONO, EMAIL, PASSWORD, VERIFICATO))

/// A picture that a player has sent for review.
struct AvatarDataModel {
    static constexpr int InVerifica = 0;
    static constexpr int Approvato = 1;
    static constexpr int Respinto = 2;

    int Id = 0;
    /// A PNG in Base64.
    QString DataImage;
    int Stato = InVerifica;
};
BOOST_DESCRIBE_STRUCT(AvatarDataModel, (), (Id, DataImage, Stato))

} // namespace zarn
