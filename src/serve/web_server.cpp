/*
 * Runs the HTTP server on cpp-httplib. GET, DELETE, OPTIONS, POST, PUT and PATCH on every path all
 * go to Respond, which matches the route, checks the method and reads any sheet request. Work that
 * draws or counts exercises is handed to OnSheetMaker. Refusals of some routes are reshaped as the
 * page reads them, and statuses the library raises by itself get a plain Polish text. A
 * thread-local start time, set before routing and read by the logger on the same worker, gives
 * each log line its milliseconds. All workers share the one log stream, guarded by the mutex held
 * in State.
 */
#include "serve/web_server.h"

#include <httplib.h>

#include <mutex>
#include <optional>

#include "serve/option_table_json.h"
#include "serve/page/page_assets.h"
#include "serve/page_refusal.h"
#include "serve/sheet_makers.h"
#include "serve/sheet_requests.h"
#include "serve/web_answer.h"
#include "serve/web_routes.h"

namespace dudedur::serve {
namespace {

using Clock = std::chrono::steady_clock;

// The page's own headers: it loads nothing from another host, and is asked for again after a new
// version of the program.
constexpr const char* kPagePolicy = "default-src 'self'; img-src 'self' blob: data:";

// When the request this worker answers began.
thread_local std::optional<Clock::time_point> requestStart;

// An absent parameter gives nullopt, so a parameter given empty is told apart from none.
std::optional<std::string> Param(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) return std::nullopt;
    return request.get_param_value(name);
}

WebAnswer PageFile(std::string_view path) {
    const std::optional<PageAsset> asset = FindPageAsset(path);
    if (!asset) return Refused(kNotFound, "Nie ma takiego pliku strony");
    // no-cache makes the browser ask again each time. The policy lets the page load only from its
    // own host, apart from blob: and data: pictures.
    return {.status = kOk,
            .contentType = std::string(asset->contentType),
            .body = std::string(asset->body),
            .headers = {{"Cache-Control", "no-cache"}, {"Content-Security-Policy", kPagePolicy}}};
}

// The sheet a POST asks for: its sheet file as the body, or a form with the sheet file and
// optionally a class list.
std::optional<WebAnswer> ReadSheetRequest(const httplib::Request& request, SheetRequest& sheet) {
    // The query's parameters are read whatever form the body takes, so a plain body and a form
    // both get grupy, seed and przelosuj from the address.
    sheet.groups = Param(request, "grupy");
    sheet.seed = Param(request, "seed");
    sheet.redraws = Param(request, "przelosuj");
    if (!request.is_multipart_form_data()) {
        // sheet.plan is a view into request.body, so the SheetRequest must not outlive the
        // request.
        sheet.plan = request.body;
        return std::nullopt;
    }
    if (!request.has_file("arkusz")) {
        return Refused(kBadRequest, "arkusz: brak pliku arkusza w formularzu");
    }
    // This is also a view, into the form file's content. Without a uczniowie file, pupils stays
    // nullopt.
    sheet.plan = request.files.find("arkusz")->second.content;
    if (request.has_file("uczniowie"))
        sheet.pupils = request.files.find("uczniowie")->second.content;
    return std::nullopt;
}

WebAnswer Answer(const httplib::Request& request) {
    const RouteMatch match = MatchRoute(request.path);
    // An unknown path is refused with 404 before its method is looked at, so a wrong method on a
    // known path alone gets 405.
    if (match.route == Route::kNone) return Refused(kNotFound, "Nie ma takiego adresu");
    if (!TakesMethod(match, request.method)) {
        WebAnswer refused =
            Refused(kWrongMethod, "Ten adres przyjmuje tylko " + std::string(match.method));
        // Allow names HEAD beside GET, as TakesMethod accepts it.
        refused.headers.emplace_back("Allow", match.method == "GET" ? "GET, HEAD" : "POST");
        return refused;
    }
    switch (match.route) {
        case Route::kPage:
        case Route::kCodePage:
            // /kod/CODE is answered with the same page file as /.
            return PageFile("/");
        case Route::kPageFile:
            // The whole path, e.g. "/strona/x.css", goes to FindPageAsset, which alone decides
            // whether the file is known.
            return PageFile(request.path);
        case Route::kOptions:
            return JsonAnswer(OptionTableJson());
        default:
            break;
    }
    SheetRequest sheet;
    // Only the two sheet routes read a sheet request. A refusal while reading it, such as a form
    // without arkusz, is answered here without taking a sheet maker.
    if (match.route == Route::kSheetPdf || match.route == Route::kSheetJson) {
        if (std::optional<WebAnswer> refused = ReadSheetRequest(request, sheet)) return *refused;
    }
    // Whatever draws or counts exercises runs on a sheet maker.
    return OnSheetMaker([&]() -> WebAnswer {
        switch (match.route) {
            case Route::kCount:
                // Counting takes the raw body as the sheet file, with no form reading, and takes
                // wersje from the query.
                return CountJson(request.body, Param(request, "wersje"));
            case Route::kSheetPdf:
                return SheetPdf(sheet);
            case Route::kSheetJson:
                return SheetJson(sheet);
            case Route::kCodePdf:
                return CodePdf(match.code);
            case Route::kCodeJson:
                return CodeJson(match.code);
            case Route::kCodePicture:
                return CodePicture(match.code, match.page);
            case Route::kCodeRedraw:
                return CodeRedraw(match.code, Param(request, "zestaw"), Param(request, "wiersz"));
            default:
                return Refused(kNotFound, "Nie ma takiego adresu");
        }
    });
}

void Respond(const httplib::Request& request, httplib::Response& response) {
    WebAnswer answer = Answer(request);
    // The path is matched again because Answer returns only the answer. For routes whose refusals
    // the page reads as JSON, AsPageRefusal rewrites the answer before it is sent.
    if (AnswersRefusalsAsJson(MatchRoute(request.path).route)) {
        answer = AsPageRefusal(std::move(answer));
    }
    response.status = answer.status;
    for (auto& [name, value] : answer.headers) response.set_header(name, value);
    // Headers are set before the content; set_content sets both the body and its Content-Type.
    response.set_content(std::move(answer.body), answer.contentType);
}

// The text of a refusal the library gives by itself, with no body of its own.
std::string LibraryRefusal(int status) {
    // The 413 text takes its number from kBodyLimitKiB, which is separate from
    // ServerLimits::bodyLimit, so the two have to be kept equal by hand.
    switch (status) {
        case kTooLarge:
            return "Żądanie jest za duże: najwyżej " + std::to_string(kBodyLimitKiB) + " KiB";
        case kNotFound:
            return "Nie ma takiego adresu";
        case kBadRequest:
            return "Nieprawidłowe żądanie";
        default:
            return "Błąd serwera";
    }
}

// A path as the log shows it: decoded, it may hold line ends or other controls that would forge
// or break lines of the log, which become '?'.
std::string LoggedPath(std::string path) {
    for (char& c : path) {
        // Bytes 0x00 to 0x1F and 0x7F each become '?', so "/a\nb" is logged as "/a?b". Bytes from
        // 0x80 up, such as UTF-8 letters, are kept.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return path;
}

}  // namespace

// The logger holds a raw pointer to this State, so it is valid only as long as the WebServer that
// owns it.
struct WebServer::State {
    httplib::Server server;
    std::ostream& log;
    std::mutex logLock;

    explicit State(std::ostream& out) : log(out) {}
};

WebServer::WebServer(std::ostream& log, const ServerLimits& limits)
    : state_(std::make_unique<State>(log)) {
    httplib::Server& server = state_->server;
    const std::size_t workers = limits.workers;
    // Each task queue is a pool of limits.workers threads. The count is captured by value, since
    // the lambda runs after the constructor has returned.
    server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server.set_read_timeout(limits.readTimeout);
    server.set_write_timeout(limits.writeTimeout);
    // The library takes the keep-alive time as a plain count of seconds.
    server.set_keep_alive_timeout(limits.keepAlive.count());
    server.set_keep_alive_max_count(limits.keepAliveRequests);
    // A body over bodyLimit bytes is refused by the library with 413 before Respond runs; the
    // error handler below then supplies its text.
    server.set_payload_max_length(limits.bodyLimit);
    server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    // One Respond serves every path, so routing and 405 answers come from MatchRoute rather than
    // from the library's patterns.
    for (const auto handle :
         {&httplib::Server::Get, &httplib::Server::Delete, &httplib::Server::Options}) {
        (server.*handle)(".*", Respond);
    }
    // The methods with a body, each through the overload that reads the body first.
    using WithBody =
        httplib::Server& (httplib::Server::*)(const std::string&, httplib::Server::Handler);
    // The casts are needed to name one overload out of the overloaded Post, Put and Patch.
    for (const WithBody handle : {static_cast<WithBody>(&httplib::Server::Post),
                                  static_cast<WithBody>(&httplib::Server::Put),
                                  static_cast<WithBody>(&httplib::Server::Patch)}) {
        (server.*handle)(".*", Respond);
    }
    // Runs on the worker's thread before any handler and returns Unhandled, so routing goes on.
    // The logger later reads the time on that same thread.
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& response) {
            // An answer that already has a body, such as Respond's own 404 or 400, is left as it
            // is. Only the library's bare statuses get LibraryRefusal's text.
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(LibraryRefusal(response.status) + '\n', kTextType);
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            // An exception from a handler becomes a 500 with the plain text; the exception itself
            // is neither shown nor logged.
            response.status = kServerFault;
            response.set_content(LibraryRefusal(kServerFault) + '\n', kTextType);
        });
    State* state = state_.get();
    server.set_logger([state](const httplib::Request& request, const httplib::Response& response) {
        // When no start was recorded, the time logged is 0 ms. The reset keeps the worker's next
        // request from using a stale start.
        const auto took = requestStart ? Clock::now() - *requestStart : Clock::duration::zero();
        requestStart.reset();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
        const std::string line = request.method + ' ' + LoggedPath(request.path) + ' ' +
                                 std::to_string(response.status) + ' ' + std::to_string(ms) +
                                 " ms\n";
        // The line is built before the lock is taken, so the lock is held only for the write.
        const std::lock_guard lock(state->logLock);
        state->log << line << std::flush;
    });
}

WebServer::~WebServer() = default;

Result<int> WebServer::Bind(const std::string& address, int port) {
    httplib::Server& server = state_->server;
    // Port 0 asks the library for a free port and returns the one it got, or a non-positive value.
    // A given port is returned unchanged when binding works, and -1 otherwise.
    const int bound = port == 0 ? server.bind_to_any_port(address)
                                : (server.bind_to_port(address, port) ? port : -1);
    if (bound <= 0) {
        return Status::Error("nie można nasłuchiwać pod adresem " + address + " na porcie " +
                             std::to_string(port));
    }
    return bound;
}

Status WebServer::Serve() {
    // This needs a successful Bind first, and it blocks the calling thread while it answers
    // requests.
    if (!state_->server.listen_after_bind()) return Status::Error("serwer przestał nasłuchiwać");
    return Status::Ok();
}

void WebServer::Stop() { state_->server.stop(); }

}  // namespace dudedur::serve
