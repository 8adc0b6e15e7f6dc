#include "tools/fuzz/kit/request_target.h"

namespace zarn::fuzz {
namespace {

/// The web API's scripts, with their fields and a picture in a multipart body.
class Multipart : public RequestTarget {
    QByteArrayList Seeds() override
    {
        const QByteArray pixel = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        QByteArrayList seeds;
        for (const QString& script : Scripts()) {
            if (Send(PostRequest(Address + script)).status == 405)
                continue;
            seeds.append(Complete([&](const Form& form) {
                return MultipartRequest(Address + script, form, {"AVATAR", "myImage.png", "image/png", pixel});
            }));
        }
        return seeds;
    }
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<Multipart>();
}

} // namespace zarn::fuzz
