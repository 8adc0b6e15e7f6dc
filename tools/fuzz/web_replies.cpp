#include "shell/startup/load_manager.h"
#include "support/client/world.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {
namespace {

/// A whole client signs in and loads the player's records. An input is a path on a line of its own, and the reply that
/// the client gets from there. The reply to the sign-in carries the title data, which the menu then works with.
class WebReplies : public Target {
    QByteArrayList Seeds() override
    {
        Visit();
        QByteArrayList seeds;
        for (const HttpRequest& request : client_.http.Sent("/")) {
            const HttpResponse response = world_.Await(world_.server.Handle(request));
            if (response.contentType == "application/json" || request.url.path().endsWith(u".php"))
                seeds.append(request.url.path().toUtf8() + '\n' + response.body);
        }
        return seeds;
    }

    void Run(const QByteArray& input) override
    {
        const auto [path, body] = SplitFirstLine(input);
        client_.http.ForgetSent();
        client_.http.Heal();
        client_.http.Answer(path, {200, body});
        client_.toasts.clear();
        client_.dialogs.clear();
        Visit();
    }

    void Visit()
    {
        client_.Restart();
        if (!world_.RunUntilScene(client_, "Loading"))
            qFatal("The client did not start");
        client_.Scene<LoadManager>()->Login();
        if (!world_.RunUntilScene(client_, "Menu", 10))
            return;
        const QDate today = world_.clock.WallClock().date();
        BackEndManager& web = client_->web;
        web.LoadObbiettivi(today);
        web.GetMyTeam();
        web.CountRichieste();
        web.CoutSegnalazioni();
        web.PubblicaStatisticheTorneo(VarianteGioco::Classica, today);
        world_.Run(2);
    }

    test::World world_;
    test::Client& client_ = world_.AddPlayer("Anna");
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<WebReplies>();
}

} // namespace zarn::fuzz
