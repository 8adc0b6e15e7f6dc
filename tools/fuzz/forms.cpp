#include "tools/fuzz/kit/request_target.h"

namespace zarn::fuzz {
namespace {

/// The web API's scripts, with their fields in the query or in the body.
class Forms : public RequestTarget {
    QByteArrayList Seeds() override
    {
        QByteArrayList seeds;
        for (const QString& script : Scripts()) {
            for (const auto encode : {GetRequest, PostRequest, DeleteRequest}) {
                if (Send(encode(Address + script, {})).status != 405)
                    seeds.append(Complete(std::bind_front(encode, Address + script)));
            }
        }
        return seeds;
    }
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<Forms>();
}

} // namespace zarn::fuzz
