// HTTP requests on libcurl.
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace plat {
namespace {

// The receive buffer size handed to curl, which sets how large each piece passed to onData can be
// (the 2048 bytes the header promises).
constexpr long kChunkSize = 2048;

CURL* Curl(void* handle) { return static_cast<CURL*>(handle); }

// The static's initialiser runs curl_global_init once, on the first Open, and later calls do
// nothing. Its result is not checked here.
void EnsureGlobalInit() {
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)done;
}

// Shared by Get and WriteToReceiver for one request. headersReported keeps onHeaders to a single
// call; aborted records that a receiver said stop, so Get does not report curl's write error as a
// transport failure.
struct GetState {
  CURL* curl = nullptr;
  const HttpReceiver* receiver = nullptr;
  bool headersReported = false;
  bool aborted = false;
};

long ResponseCode(CURL* curl) {
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

// Headers are reported on the first body piece, or by Get after a bodiless success. By then the
// status and length are known. Length stays -1 when curl cannot give it.
bool ReportHeaders(GetState& state) {
  if (state.headersReported) return true;
  state.headersReported = true;
  curl_off_t length = -1;
  if (curl_easy_getinfo(state.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
    length = -1;
  if (!state.receiver->onHeaders) return true;
  return state.receiver->onHeaders(ResponseCode(state.curl), static_cast<long long>(length));
}

// Curl treats any return other than size * count as a write error and ends the transfer. This is
// how a false from onHeaders or onData becomes a stop.
size_t WriteToReceiver(char* data, size_t size, size_t count, void* user) {
  auto& state = *static_cast<GetState*>(user);
  const size_t bytes = size * count;
  if (!ReportHeaders(state)) {
    state.aborted = true;
    return 0;  // anything other than the byte count stops the transfer
  }
  if (state.receiver->onData && !state.receiver->onData(data, bytes)) {
    state.aborted = true;
    return 0;
  }
  return bytes;
}

// A reply to a post is a short page; one that goes on is not kept in memory without end.
constexpr size_t kMaxPostResponse = 1 << 20;

// The reply is capped at kMaxPostResponse. For example, with 1 MiB minus 100 bytes already kept, a
// 2048-byte piece would pass the cap, so 0 is returned and curl fails with a write error; `text`
// keeps what came before.
size_t WriteToString(char* data, size_t size, size_t count, void* user) {
  auto& text = *static_cast<std::string*>(user);
  if (text.size() + size * count > kMaxPostResponse) return 0;  // stops the transfer
  text.append(data, size * count);
  return size * count;
}

// For HEAD, any body bytes a server sends anyway are accepted and dropped.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// The installed check lives in this function-local static. It is empty until SetHttpCancelCheck
// fills it, and StopRequested then answers None.
HttpCancelCheck& CancelCheck() {
  static HttpCancelCheck check;
  return check;
}

HttpStop StopRequested() {
  const HttpCancelCheck& check = CancelCheck();
  return check ? check() : HttpStop::None;
}

void SayCancelled(HttpStop stop, HttpResult& result) {
  result.cancelled = true;
  result.byPlayer = stop == HttpStop::Player;
  result.error = result.byPlayer ? "stopped by the player" : "stopped: the program is ending";
}

using Clock = std::chrono::steady_clock;

// The limits curl has no option for: the whole time (stretched by the announced length) and
// the cancel check, asked from the progress function.
struct Watch {
  // Watch is created by Perform for one exchange. start times the whole limit, lastAsked and asked
  // pace the cancel check, and stop and timedOut tell Perform why the progress function ended the
  // transfer.
  const HttpLimits* limits = nullptr;
  Clock::time_point start;
  Clock::time_point lastAsked;
  bool asked = false;
  HttpStop stop = HttpStop::None;
  bool timedOut = false;
};

// Worked example: wholeSeconds 30, bytesPerExtraSecond 100000, an announced 5000000 bytes and
// mostStretchingBytes 2000000 give counted 2000000, so 30 + 20 = 50 seconds are allowed. Until a
// length is announced (downloadTotal 0), only the 30 seconds apply.
int WatchProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
  auto& watch = *static_cast<Watch*>(user);
  const Clock::time_point now = Clock::now();
  // Pieces can come thousands of times a second; the check is asked at most fifty.
  if (!watch.asked || now - watch.lastAsked >= std::chrono::milliseconds(20)) {
    watch.asked = true;
    watch.lastAsked = now;
    watch.stop = StopRequested();
    // A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK.
    if (watch.stop != HttpStop::None) return 1;
  }
  const HttpLimits& limits = *watch.limits;
  if (limits.wholeSeconds > 0) {
    double allowed = static_cast<double>(limits.wholeSeconds);
    if (limits.bytesPerExtraSecond > 0 && downloadTotal > 0) {
      curl_off_t counted = downloadTotal;
      if (limits.mostStretchingBytes > 0)
        counted = std::min<curl_off_t>(counted, static_cast<curl_off_t>(limits.mostStretchingBytes));
      allowed += static_cast<double>(counted) / static_cast<double>(limits.bytesPerExtraSecond);
    }
    if (std::chrono::duration<double>(now - watch.start).count() > allowed) {
      watch.timedOut = true;
      return 1;
    }
  }
  return 0;
}

// Whether the exchange reached the server: curl records the time the connection was made
// (a reused one counts at once), and an answer's status proves it too.
bool WasConnected(CURL* curl, CURLcode code) {
  // These codes mean no connection was ever made, whatever the timing fields hold.
  if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
      code == CURLE_COULDNT_RESOLVE_PROXY)
    return false;
  curl_off_t connectTime = 0;
  if (curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK && connectTime > 0)
    return true;
  return ResponseCode(curl) > 0;
}

// Runs the prepared request under the watch, and says in the result why it was stopped.
// Nothing is sent when the cancel check already says stop.
CURLcode Perform(CURL* curl, const HttpLimits& limits, HttpResult& result) {
  // Stopping here leaves the handle untouched; no request is made.
  if (const HttpStop stop = StopRequested(); stop != HttpStop::None) {
    SayCancelled(stop, result);
    return CURLE_ABORTED_BY_CALLBACK;
  }
  Watch watch;
  watch.limits = &limits;
  watch.start = Clock::now();
  // Curl only calls the progress function when NOPROGRESS is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
  const CURLcode code = curl_easy_perform(curl);
  // `watch` is about to go out of scope and the handle is reused, so curl must not keep its
  // address.
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
  StopRequested();  // the exchange is over whatever it says
  result.connected = WasConnected(curl, code);
  // A garbled reply only counts when a connection existed; without one the failure is
  // "unreachable".
  result.garbled = result.connected &&
                   (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_UNSUPPORTED_PROTOCOL ||
                    code == CURLE_BAD_CONTENT_ENCODING);
  // The order sets precedence: a cancel beats the whole-time limit, which beats curl's own
  // timeouts. After a curl timeout, error stays empty so the caller fills in curl's text.
  if (watch.stop != HttpStop::None) {
    SayCancelled(watch.stop, result);
  } else if (watch.timedOut) {
    result.timedOut = true;
    result.error = "no complete answer within the time allowed";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result.timedOut = true;
  }
  return code;
}

}  // namespace

// std::exchange installs the new check and hands back the previous one, so a caller can restore
// it.
HttpCancelCheck SetHttpCancelCheck(HttpCancelCheck check) {
  return std::exchange(CancelCheck(), std::move(check));
}

// Close comes first, so reopening releases the earlier handle. The options are copied and used by
// every later request.
bool HttpSession::Open(const HttpOptions& options, std::string& error) {
  Close();
  EnsureGlobalInit();
  handle_ = curl_easy_init();
  if (!handle_) {
    error = "curl_easy_init failed";
    return false;
  }
  options_ = options;
  return true;
}

void HttpSession::Close() {
  if (!handle_) return;
  curl_easy_cleanup(Curl(handle_));
  handle_ = nullptr;
}

// Settings shared by every request; the handle keeps its connection between requests.
void HttpSession::Reset(const HttpLimits& limits) {
  CURL* curl = Curl(handle_);
  // curl_easy_reset clears every option left by the previous request. Otherwise NOBODY from Head
  // would turn the next Get into a HEAD, or Post's fields would linger.
  curl_easy_reset(curl);
  // Keeps curl from using signals for its timeouts.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, options_.userAgent.c_str());
  // An empty proxy turns proxy use off, including proxies named in the environment.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  // Only http and https are allowed, redirects included.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!options_.user.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_USERNAME, options_.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options_.password.c_str());
  }
}

HttpResult HttpSession::Get(const std::string& url, const HttpReceiver& receiver) {
  return Get(url, receiver, options_.limits);
}

HttpResult HttpSession::Get(const std::string& url, const HttpReceiver& receiver,
                            const HttpLimits& limits) {
  HttpResult result;
  if (!handle_) {
    result.error = "no session";
    return result;
  }
  Reset(limits);
  CURL* curl = Curl(handle_);
  GetState state{curl, &receiver};
  // The header list must outlive curl_easy_perform; it is freed at the end of Get.
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kChunkSize);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToReceiver);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  const CURLcode code = Perform(curl, limits, result);
  if (code == CURLE_OK) {
    result.completed = true;
    // An empty body never reached the write function: report the headers now.
    if (!ReportHeaders(state)) state.aborted = true;
  } else if (!state.aborted && result.error.empty()) {
    result.error = curl_easy_strerror(code);
  }
  result.aborted = state.aborted;
  result.status = ResponseCode(curl);
  // The option is cleared before the list is freed, so the reused handle never points at freed
  // memory.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  return result;
}

HttpResult HttpSession::Head(const std::string& url) {
  HttpResult result;
  if (!handle_) {
    result.error = "no session";
    return result;
  }
  Reset(options_.limits);
  CURL* curl = Curl(handle_);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // NOBODY makes the request a HEAD; the status alone answers whether the address responds.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  const CURLcode code = Perform(curl, options_.limits, result);
  result.completed = code == CURLE_OK;
  if (!result.completed && result.error.empty()) result.error = curl_easy_strerror(code);
  result.status = ResponseCode(curl);
  return result;
}

HttpResult HttpSession::Post(const std::string& url, const std::string& body,
                             const std::string& contentType, std::string& response) {
  HttpResult result;
  // response is emptied even when no session exists, so a caller never sees an earlier reply.
  response.clear();
  if (!handle_) {
    result.error = "no session";
    return result;
  }
  Reset(options_.limits);
  CURL* curl = Curl(handle_);
  const std::string typeHeader = "Content-Type: " + contentType;
  curl_slist* headers = curl_slist_append(nullptr, typeHeader.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // Curl reads the body from `body`'s buffer during curl_easy_perform, which this call waits on.
  // The explicit size below sends exactly body.size() bytes, including any zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToString);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
  const CURLcode code = Perform(curl, options_.limits, result);
  result.completed = code == CURLE_OK;
  if (!result.completed && result.error.empty()) result.error = curl_easy_strerror(code);
  result.status = ResponseCode(curl);
  // As in Get, the header option is unset before its list is freed.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  return result;
}

}  // namespace plat
