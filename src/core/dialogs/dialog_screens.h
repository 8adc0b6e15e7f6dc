#pragma once

#include "core/dialogs/dialogs.h"
#include "platform/ui/screen.h"

namespace zarn {

/// A line that goes away by itself.
class BriscolaMessage : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString message READ Message CONSTANT)
    /// Toasts that are shown together stand in a stack, each below those opened before it that are still open: this
    /// is how far below the top of the stack it stands. A repeat of the toast right before it lies on that one instead,
    /// a little lower, as a pile.
    Q_PROPERTY(qreal offset READ Offset NOTIFY changed)
    /// How many repeats lie in piles up to this toast, itself included: each moves it down by a pile's step.
    Q_PROPERTY(int piled READ Piled NOTIFY changed)
    /// The room that its view takes in the stack, which the view reports.
    Q_PROPERTY(qreal extent MEMBER extent_ WRITE SetExtent NOTIFY changed)
    /// A popup is open, or opened while it showed, so it goes over the header rather than over the popup's title.
    Q_PROPERTY(bool overPopup MEMBER overPopup_ NOTIFY changed)

public:
    static constexpr char Path[] = "Message/PrefabBriscolaMessage";
    struct Arguments {
        QString mittente;
        QString message;
        double seconds = 0;
    };

    BriscolaMessage(Navigator& navigator, Arguments arguments);

    bool IsModal() const override { return false; }
    const QString& Message() const { return arguments_.message; }
    const QString& Mittente() const { return arguments_.mittente; }
    qreal Offset() const;
    int Piled() const;
    void SetExtent(qreal extent);

protected:
    void Start() override;

private:
    /// The open toasts up to this one, from the top of the stack.
    std::vector<const BriscolaMessage*> StackUpToHere() const;
    bool Repeats(const BriscolaMessage& other) const;

    Arguments arguments_;
    qreal extent_ = 0;
    bool overPopup_ = false;
};

/// A toast with a sender, which can be closed early once it has had time to be read.
class ZarnMessageManager : public BriscolaMessage {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString mittente READ Mittente CONSTANT)
    Q_PROPERTY(bool closable READ Closable NOTIFY changed)

public:
    static constexpr char Path[] = "Message/prefabZARNMessage";
    using BriscolaMessage::BriscolaMessage;

    bool Closable() const { return closable_; }
    Q_INVOKABLE void OnClickClose();

protected:
    void Start() override;

private:
    bool closable_ = false;
};

/// A title, a text and one button, which runs the action.
class MessageDialog : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString body READ Body CONSTANT)

public:
    struct Arguments {
        QString title;
        QString body;
        Action action;
        int lockSeconds = 0;
    };

    MessageDialog(Navigator& navigator, Arguments arguments);

    const QString& Title() const { return arguments.title; }
    const QString& Body() const { return arguments.body; }

    Q_INVOKABLE virtual void OnClickClose() { CloseAndAct(); }
    void Back() override { OnClickClose(); }

protected:
    void CloseAndAct();

    Arguments arguments;
};

class WaitMessageManager : public MessageDialog {
    Q_OBJECT

public:
    static constexpr char Path[] = "WaitMessage/WaitMessage";
    using MessageDialog::MessageDialog;
};

class DialogErrorManager : public MessageDialog {
    Q_OBJECT

public:
    static constexpr char Path[] = "ErrorMessage/prefabErrorMessage";
    using MessageDialog::MessageDialog;
};

class Indesiderato : public MessageDialog {
    Q_OBJECT

public:
    static constexpr char Path[] = "Indesiderato/PrefabIndesiderato";
    using MessageDialog::MessageDialog;
};

class TimeOutManager : public MessageDialog {
    Q_OBJECT

public:
    static constexpr char Path[] = "TimeOut/prefabTimeOut";
    using MessageDialog::MessageDialog;
};

/// A question. Only the confirm button runs the action.
class YesNoManager : public MessageDialog {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString confermaText READ ConfermaText NOTIFY changed)
    Q_PROPERTY(bool unlocked READ Unlocked NOTIFY changed)

public:
    static constexpr char Path[] = "Dialog/prefabYesNoDialog";
    using MessageDialog::MessageDialog;

    QString ConfermaText() const;
    bool Unlocked() const { return arguments.lockSeconds <= 0; }

    Q_INVOKABLE void OnClickConferma();
    void OnClickClose() override { Close(); }

protected:
    void Start() override { CountDown(); }

private:
    Step CountDown();
};

} // namespace zarn
