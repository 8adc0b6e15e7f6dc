/*
 * Sends requests through one Qt network manager and resolves each future when its reply finishes.
 * ResponseOf decides whether the outcome is an answer from the server or a transport error.
 */
#include "platform/net/network_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zarn {
namespace {

HttpResponse ResponseOf(QNetworkReply& reply)
{
    // Without an answer the attribute is missing and toInt gives 0. A status such as 404 also sets
    // an error on the reply, but it keeps its status and body, because the server did answer.
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // A good status with an error means that the body was cut short.
    if (response.status == 0 || (response.Ok() && reply.error() != QNetworkReply::NoError))
        return {.transportError = reply.errorString()};
    response.body = reply.readAll();
    response.contentType = reply.rawHeader("content-type");
    return response;
}

} // namespace

// Defined here because the header only declares QNetworkAccessManager, and unique_ptr needs the
// complete type to delete it.
NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

Future<HttpResponse> NetworkHttp::Send(HttpRequest request)
{
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        // Replies delete themselves after finished, so the body must be read inside the handler
        // and the pointer not kept beyond it.
        network_->setAutoDeleteReplies(true);
        // A redirect would take the ticket along.
        network_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }

    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    QNetworkReply* reply = network_->sendCustomRequest(outgoing, request.method, request.body);

    Future<HttpResponse> response;
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, response] { response.Resolve(ResponseOf(*reply)); });
    return response;
}

} // namespace zarn
