/*
 * Runs web requests through one libcurl multi handle without blocking the frame. start pairs a
 * shared HttpRequest with a curl easy handle and files both in transfers_; network then drives
 * them all, and finish moves each result into its request. A Sink on the heap hangs on every easy
 * handle as its private pointer, so whichever path ends the transfer (finish, release or the
 * destructor) must fetch and delete it before the easy handle is gone.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/core/log.h"
#include "platform/http/web_image.h"

namespace qb {
namespace {

struct Sink {
    HttpRequest* request;
    std::string* body;
    size_t limit;
};

// Returning fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR, which finish
// words as too large. With a limit of 1048576, a body of 1048000 and a chunk of 1000, the sum
// 1049000 is over, so nothing of that chunk is kept.
size_t write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->body->size() + n > sink->limit) return 0;  // the transfer fails as too large
    sink->body->append(data, n);
    return n;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string urlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // The bytes are taken as unsigned so that the shift below gives an index from 0 to 15 for
    // bytes above 127 too. A space becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool isWebAddress(std::string_view a) { return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0; }

Http::Http(Engine& engine) : System(engine) {
    globalInit();
    multi_ = curl_multi_init();
}

// Easy handles must leave the multi handle before either is cleaned up. Requests still held by
// callers outlive this and stay not done.
Http::~Http() {
    for (auto& [easy, req] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        Sink* sink = nullptr;
        curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &sink);
        delete sink;
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    curl_multi_cleanup(multi_);
}

HttpHandle Http::get(const std::string& url) { return start(url, kAnswerLimit, false, nullptr); }
HttpHandle Http::getImage(const std::string& url) { return start(url, kImageLimit, true, nullptr); }
HttpHandle Http::postForm(const std::string& url, const FormFields& fields) {
    return start(url, kAnswerLimit, false, &fields);
}

HttpHandle Http::start(const std::string& url, size_t limit, bool image, const FormFields* form) {
    auto req = std::make_shared<HttpRequest>();
    req->wantsImage_ = image;
    req->limit_ = limit;
    // A refused address gives a request that is already done, with status 0 and an error, so
    // callers handle it like any other failure. It never enters transfers_.
    if (!isWebAddress(url)) {
        req->done_ = true;
        req->error_ = "not a web address";
        return req;
    }
    CURL* easy = curl_easy_init();
    // The sink holds plain pointers into the request. They stay good because transfers_ shares
    // ownership of it until the transfer ends.
    auto* sink = new Sink{req.get(), &req->body_, limit};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a server cannot send the client on to a file
    // address, for instance.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // This stops an answer whose announced length is over the limit; the count in write catches
    // those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, sink);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, sink);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quarnball");
    if (form) {
        for (const auto& [k, v] : *form) {
            if (!req->form_.empty()) req->form_ += '&';
            // Names and values are encoded before joining, so that an & or = inside them cannot
            // split a field: a = "1 2" and b = "x&y" give a=1%202&b=x%26y.
            req->form_ += urlEncode(k) + "=" + urlEncode(v);
        }
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so the text lives in the request and must not change
        // while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req->form_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(req->form_.size()));
    }
    curl_multi_add_handle(multi_, easy);
    transfers_[easy] = req;
    return req;
}

// Searches by value, since the map is keyed by the easy handle. A request that has finished or
// never started is not found, and nothing happens.
void Http::release(const HttpHandle& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second != request) continue;
        CURL* easy = static_cast<CURL*>(it->first);
        Sink* sink = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &sink);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        delete sink;
        transfers_.erase(it);
        return;
    }
}

void Http::finish(void* handle, int code) {
    auto it = transfers_.find(handle);
    if (it == transfers_.end()) return;
    // This copy keeps the request alive after its map entry is erased below.
    HttpHandle req = it->second;
    CURL* easy = static_cast<CURL*>(handle);
    Sink* sink = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &sink);
    // Both lookups have to come before the easy handle is cleaned up. The status stays 0 when no
    // response arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &req->status_);
    if (code != CURLE_OK) {
        req->error_ = code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED
                          ? "answer too large"
                          : curl_easy_strerror(static_cast<CURLcode>(code));
        // A broken transfer leaves no partial body, while an answer with a failing status keeps
        // its body for the caller to read.
        req->body_.clear();
    } else if (req->status_ < 200 || req->status_ >= 300) {
        req->error_ = "HTTP " + std::to_string(req->status_);
    }
    if (req->error_.empty() && req->wantsImage_) {
        req->image_ = decodeWebImage(req->body_);
        if (!req->image_) req->error_ = "not a picture";
    }
    req->done_ = true;
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    delete sink;
    transfers_.erase(it);
}

void Http::network() {
    if (transfers_.empty()) return;
    // A request whose owner let go of it is dropped.
    std::vector<HttpHandle> orphans;
    // A count of one means that only transfers_ still holds the request. Such requests are
    // collected first because release erases from the map this loop walks.
    for (auto& [easy, req] : transfers_)
        if (req.use_count() == 1) orphans.push_back(req);
    for (auto& r : orphans) release(r);
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    // finish takes the handle and result by value: removing the easy handle invalidates the
    // message they came from.
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
}

void Http::pollFor(int milliseconds) {
    int fds = 0;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, &fds);
    network();
}

}  // namespace qb
