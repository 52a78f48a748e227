#pragma once
// Web requests of one device: GETs, pictures and form posts, all under way at
// once and polled in the network phase of each frame, so that no frame ever
// waits on the network. Only http and https addresses are fetched, certificates
// are verified, and an answer longer than its limit is cut off as a failure.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/image.h"

namespace qb {

class HttpRequest {
public:
    bool done() const { return done_; }
    // Empty on success; the transport's own words otherwise.
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }
    long status() const { return status_; }
    // The decoded picture of an image request; empty when it is not one.
    const ImagePtr& image() const { return image_; }

private:
    friend class Http;
    bool done_ = false;
    bool wantsImage_ = false;
    size_t limit_ = 0;
    std::string error_;
    std::string body_;
    long status_ = 0;
    ImagePtr image_;
    std::string form_;
};

using HttpHandle = std::shared_ptr<HttpRequest>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

class Http : public System {
public:
    static constexpr size_t kAnswerLimit = 1 << 20;  // bytes of a JSON answer
    static constexpr size_t kImageLimit = 8 << 20;   // bytes of a picture

    explicit Http(Engine& engine);
    ~Http() override;

    HttpHandle get(const std::string& url);
    HttpHandle getImage(const std::string& url);
    HttpHandle postForm(const std::string& url, const FormFields& fields);
    // Drops a request that is still under way; its handle stays not done.
    void release(const HttpHandle& request);
    size_t inFlight() const { return transfers_.size(); }

    // Advances every transfer without waiting; runs once per frame.
    void network() override;
    // Waits up to `milliseconds` for traffic, then advances (tools and tests only).
    void pollFor(int milliseconds);

    // The web service's base address (scheme and host) and the start of the
    // device hash's window, settings shared with the service.
    std::string serviceAddress;
    int hashWindow = 16;

private:
    HttpHandle start(const std::string& url, size_t limit, bool image, const FormFields* form);
    void finish(void* easy, int code);
    void* multi_ = nullptr;
    std::map<void*, HttpHandle> transfers_;
};

// Percent-encodes `value` (RFC 3986): every byte but the unreserved ones.
std::string urlEncode(std::string_view value);
// Whether an address may be fetched or opened: http or https only.
bool isWebAddress(std::string_view address);

}  // namespace qb
