#pragma once

// The game backend's protocol. A request is posted as JSON to "/backend/" followed by its Operation, with the ticket
// header once signed in. Status 200 brings the JSON of its Reply; any other brings a BackendError.

#include "platform/base/record.h"

namespace zarn {

inline constexpr char BackendPath[] = "/backend/";

enum class BackendErrorCode {
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidUsernameOrPassword = 1003,
    InvalidTitleId = 1004,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    InvalidUsername = 1007,
    InvalidPassword = 1008,
    UsernameNotAvailable = 1009,
    NameNotAvailable = 2000,
    AccountAlreadyLinked = 2001,
    NotAuthenticated = 2002,
    NotAuthorized = 2003,
    NotFound = 2004,
    InsufficientFunds = 2005,
    TooManyRequests = 2006,
    InternalError = 2007,
};
BOOST_DESCRIBE_ENUM(BackendErrorCode, ConnectionError, InvalidParams, AccountNotFound, AccountBanned,
                    InvalidUsernameOrPassword, InvalidTitleId, InvalidEmailAddress, EmailAddressNotAvailable,
                    InvalidUsername, InvalidPassword, UsernameNotAvailable, NameNotAvailable, AccountAlreadyLinked,
                    NotAuthenticated, NotAuthorized, NotFound, InsufficientFunds, TooManyRequests, InternalError)

struct BackendError {
    BackendErrorCode Code = BackendErrorCode::ConnectionError;
    QString Message;
    /// For a ban: its reason, and under it when it ends.
    std::map<QString, std::vector<QString>> Details;
};
BOOST_DESCRIBE_STRUCT(BackendError, (), (Code, Message, Details))

struct EmptyReply {};
BOOST_DESCRIBE_STRUCT(EmptyReply, (), ())

struct StatisticValue {
    QString StatisticName;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticValue, (), (StatisticName, Value))

/// What any player may know of another.
struct PlayerProfile {
    QString PlayFabId;
    QString DisplayName;
    QString AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(PlayerProfile, (), (PlayFabId, DisplayName, AvatarUrl))

struct AccountInfo {
    QString Username;
    QString Email;
    QString TitleAccountId;
    QDateTime Created;
    std::vector<QString> ContactEmailAddresses;
};
BOOST_DESCRIBE_STRUCT(AccountInfo, (), (Username, Email, TitleAccountId, Created, ContactEmailAddresses))

/// Everything that the client needs to start, in one reply.
struct LoginReply {
    QString SessionTicket;
    bool NewlyCreated = false;
    QString EntityId;
    QString EntityType;
    PlayerProfile Profile;
    AccountInfo Account;
    std::map<QString, QString> TitleData;
    std::map<QString, QString> UserData;
    std::map<QString, int> VirtualCurrency;
    std::vector<StatisticValue> Statistics;
};
BOOST_DESCRIBE_STRUCT(LoginReply, (),
                      (SessionTicket, NewlyCreated, EntityId, EntityType, Profile, Account, TitleData, UserData,
                       VirtualCurrency, Statistics))

struct LoginWithPassword {
    static constexpr char Operation[] = "LoginWithPassword";
    using Reply = LoginReply;
    QString TitleId;
    QString Username;
    QString Password;
};
BOOST_DESCRIBE_STRUCT(LoginWithPassword, (), (TitleId, Username, Password))

struct LoginWithDevice {
    static constexpr char Operation[] = "LoginWithDevice";
    using Reply = LoginReply;
    QString TitleId;
    QString CustomId;
    bool CreateAccount = false;
};
BOOST_DESCRIBE_STRUCT(LoginWithDevice, (), (TitleId, CustomId, CreateAccount))

/// Needs no ticket, and answers alike whether or not an account has the address.
struct SendRecoveryEmail {
    static constexpr char Operation[] = "SendRecoveryEmail";
    using Reply = EmptyReply;
    QString TitleId;
    QString Email;
};
BOOST_DESCRIBE_STRUCT(SendRecoveryEmail, (), (TitleId, Email))

struct TimeReply {
    QDateTime Time;
};
BOOST_DESCRIBE_STRUCT(TimeReply, (), (Time))

struct GetTime {
    static constexpr char Operation[] = "GetTime";
    using Reply = TimeReply;
};
BOOST_DESCRIBE_STRUCT(GetTime, (), ())

struct SetDisplayName {
    static constexpr char Operation[] = "SetDisplayName";
    using Reply = EmptyReply;
    QString DisplayName;
};
BOOST_DESCRIBE_STRUCT(SetDisplayName, (), (DisplayName))

struct SetAvatarUrl {
    static constexpr char Operation[] = "SetAvatarUrl";
    using Reply = EmptyReply;
    QString AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(SetAvatarUrl, (), (AvatarUrl))

struct SetUserData {
    static constexpr char Operation[] = "SetUserData";
    using Reply = EmptyReply;
    std::map<QString, QString> Data;
};
BOOST_DESCRIBE_STRUCT(SetUserData, (), (Data))

struct SetStatistics {
    static constexpr char Operation[] = "SetStatistics";
    using Reply = EmptyReply;
    std::vector<StatisticValue> Statistics;
};
BOOST_DESCRIBE_STRUCT(SetStatistics, (), (Statistics))

struct InventoryReply {
    std::map<QString, int> VirtualCurrency;
};
BOOST_DESCRIBE_STRUCT(InventoryReply, (), (VirtualCurrency))

struct GetInventory {
    static constexpr char Operation[] = "GetInventory";
    using Reply = InventoryReply;
};
BOOST_DESCRIBE_STRUCT(GetInventory, (), ())

struct FriendsReply {
    std::vector<PlayerProfile> Friends;
};
BOOST_DESCRIBE_STRUCT(FriendsReply, (), (Friends))

struct GetFriends {
    static constexpr char Operation[] = "GetFriends";
    using Reply = FriendsReply;
};
BOOST_DESCRIBE_STRUCT(GetFriends, (), ())

struct FunctionReply {
    json::value Result;
};
BOOST_DESCRIBE_STRUCT(FunctionReply, (), (Result))

/// The game that a settlement belongs to.
struct TableContext {
    QString Variante;
    QString Modalita;
    QString IdTavolo;
    int IdMatch = 0;
};
BOOST_DESCRIBE_STRUCT(TableContext, (), (Variante, Modalita, IdTavolo, IdMatch))

/// Runs a named server function. What the backend needs in order to check a call travels beside the argument, whose
/// members are fixed per function.
struct RunFunction {
    static constexpr char Operation[] = "RunFunction";
    using Reply = FunctionReply;
    QString Name;
    json::object Argument;
    /// Asks the backend to record the call in the player's event stream.
    bool GenerateEvent = false;
    std::optional<TableContext> Table;
    /// For a store purchase: the store's id of it, so that it is granted once.
    QString Receipt;
    /// Tokens of a prize, for which the arguments have no member.
    int Tokens = 0;
};
BOOST_DESCRIBE_STRUCT(RunFunction, (), (Name, Argument, GenerateEvent, Table, Receipt, Tokens))

} // namespace zarn
