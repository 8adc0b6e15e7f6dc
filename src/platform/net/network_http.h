#pragma once

#include "platform/net/http.h"

class QNetworkAccessManager;

namespace zarn {

class NetworkHttp final : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    Future<HttpResponse> Send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_; // made on first use, after the first frame
};

} // namespace zarn
