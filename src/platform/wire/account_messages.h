#pragma once

// The game backend's operations that make, link and delete an account.

#include "platform/wire/backend_messages.h"

namespace zarn {

inline constexpr qsizetype ShortestPassword = 6;

/// A named function: the nickname of the player whose id is the argument's "PlayFabId".
inline constexpr char GetDisplayNameFunction[] = "GET_DISPLAYNAME";
/// A named function: deletes the signed-in player, and all that is his.
inline constexpr char DeleteAccountFunction[] = "DELETE_ACCOUNT";

struct RegisterReply {
    QString Username;
};
BOOST_DESCRIBE_STRUCT(RegisterReply, (), (Username))

struct RegisterUser {
    static constexpr char Operation[] = "RegisterUser";
    using Reply = RegisterReply;
    QString TitleId;
    QString Username;
    QString Email;
    QString Password;
    QString DisplayName;
};
BOOST_DESCRIBE_STRUCT(RegisterUser, (), (TitleId, Username, Email, Password, DisplayName))

/// For an account that has no user name yet.
struct AddUsernamePassword {
    static constexpr char Operation[] = "AddUsernamePassword";
    using Reply = EmptyReply;
    QString Username;
    QString Email;
    QString Password;
};
BOOST_DESCRIBE_STRUCT(AddUsernamePassword, (), (Username, Email, Password))

struct SetContactEmail {
    static constexpr char Operation[] = "SetContactEmail";
    using Reply = EmptyReply;
    QString Email;
};
BOOST_DESCRIBE_STRUCT(SetContactEmail, (), (Email))

struct LinkDevice {
    static constexpr char Operation[] = "LinkDevice";
    using Reply = EmptyReply;
    QString CustomId;
};
BOOST_DESCRIBE_STRUCT(LinkDevice, (), (CustomId))

struct UnlinkReply {
    bool WasLinked = false;
};
BOOST_DESCRIBE_STRUCT(UnlinkReply, (), (WasLinked))

struct UnlinkDevice {
    static constexpr char Operation[] = "UnlinkDevice";
    using Reply = UnlinkReply;
    QString CustomId;
};
BOOST_DESCRIBE_STRUCT(UnlinkDevice, (), (CustomId))

} // namespace zarn
