// The server's interface over loopback, as a script or the page uses it: statuses, content types,
// the codes that make each version again, class lists, the limits of a sheet and of a request.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "pdf_dates.h"
#include "pdf_text.h"
#include "run_program.h"
#include "running_server.h"
#include "serve/json_text.h"
#include "temp_folder.h"
#include "worksheet/coded_sheet.h"

namespace dudedur {
namespace {

using testing::RunningServer;
using testing::TempFolder;

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kDefaultSheet = "[Form]\n";
constexpr const char* kMultiplication = "[Form]\nCBDodawanie=0\nCBMnozenie=1\n";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<testing::PdfPage> Pages(const std::string& bytes) {
    TempFolder folder;
    const std::string path = folder / "arkusz.pdf";
    std::ofstream(path, std::ios::binary) << bytes;
    return testing::ReadPdfPages(path);
}

// The text of a PDF as pdftotext reads it.
std::string PdfToText(const std::string& bytes) {
    TempFolder folder;
    const std::string path = folder / "arkusz.pdf";
    std::ofstream(path, std::ios::binary) << bytes;
    return testing::RunProgram({"pdftotext", path, "-"}).out;
}

// A date and time on a page: the pages show when they were made.
const std::regex kWhen(R"(\d\d-\d\d-\d{4}( \d\d:\d\d:\d\d)?)");

// The text of a PDF, its date and time lines made alike.
std::string PdfText(const std::string& bytes) {
    return std::regex_replace(testing::AllText(Pages(bytes)), kWhen, "DATA");
}

// The dates and times a PDF's pages show, in order.
std::vector<std::string> PrintedTimes(const std::string& bytes) {
    const std::string text = testing::AllText(Pages(bytes));
    std::vector<std::string> times;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kWhen);
         it != std::sregex_iterator(); ++it) {
        times.push_back(it->str());
    }
    return times;
}

// How often a PDF of the server's and one of the command line's are made again until both are
// made within one second: a pair takes a fraction of a second, so a few attempts always meet.
constexpr int kAttemptsAtOneSecond = 5;

struct Exchange {
    const char* name;
    const char* method;
    std::string path;
    std::string body;
    int status;
    const char* contentType;
};

httplib::Result Send(httplib::Client& client, const Exchange& e) {
    const std::string method = e.method;
    if (method == "GET") return client.Get(e.path);
    if (method == "HEAD") return client.Head(e.path);
    if (method == "POST") return client.Post(e.path, e.body, kText);
    if (method == "PUT") return client.Put(e.path, e.body, kText);
    return client.Delete(e.path);
}

// Every status of the interface with its content type, for one request each.
TEST(WebInterfaceTest, StatusesAndContentTypes) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result made = client.Post("/arkusz.pdf?seed=7", kDefaultSheet, kText);
    ASSERT_TRUE(made) << httplib::to_string(made.error());
    const std::string code = made->get_header_value("X-Kod-Arkusza");
    ASSERT_FALSE(code.empty());
    const Exchange exchanges[] = {
        {"the page", "GET", "/", "", 200, "text/html; charset=utf-8"},
        {"the page of a code", "GET", "/kod/" + code, "", 200, "text/html; charset=utf-8"},
        {"a page file that is not there", "GET", "/strona/nie.js", "", 404, kText},
        {"the options", "GET", "/api/opcje", "", 200, kJson},
        {"the count", "POST", "/api/liczba", kMultiplication, 200, kJson},
        {"a sheet", "POST", "/arkusz.pdf", kDefaultSheet, 200, "application/pdf"},
        {"a sheet's description", "POST", "/api/arkusz", kDefaultSheet, 200, kJson},
        {"a code's PDF", "GET", "/kod/" + code + ".pdf", "", 200, "application/pdf"},
        {"a code's page", "GET", "/kod/" + code + "/1.png", "", 200, "image/png"},
        {"a code's answers page", "GET", "/kod/" + code + "/2.png", "", 200, "image/png"},
        {"a code's description", "GET", "/kod/" + code + ".json", "", 200, kJson},
        {"a redraw", "POST", "/kod/" + code + "/losuj?zestaw=0&wiersz=3", "", 200, kJson},
        {"a page past the last", "GET", "/kod/" + code + "/3.png", "", 404, kText},
        {"a page that is no number", "GET", "/kod/" + code + "/x.png", "", 404, kText},
        {"a code that does not read", "GET", "/kod/ABCD-EFGH.pdf", "", 404, kText},
        {"a picture of a bad code", "GET", "/kod/ABCD-EFGH/1.png", "", 404, kText},
        {"an unknown path", "GET", "/admin", "", 404, kText},
        {"an unknown path under a code", "GET", "/kod/" + code + "/x", "", 404, kText},
        {"a sheet file refused", "POST", "/arkusz.pdf", "[Form]\nCBMnozenie=2\n", 400, kText},
        {"groups out of range", "POST", "/arkusz.pdf?grupy=7", kDefaultSheet, 400, kText},
        {"a seed that is no number", "POST", "/arkusz.pdf?seed=x", kDefaultSheet, 400, kText},
        {"a sheet asked with GET", "GET", "/arkusz.pdf", "", 405, kText},
        {"the page asked with POST", "POST", "/", "x", 405, kText},
        {"a code asked with PUT", "PUT", "/kod/" + code + ".pdf", "x", 405, kText},
        {"the options asked with DELETE", "DELETE", "/api/opcje", "", 405, kText},
    };
    for (const Exchange& e : exchanges) {
        const httplib::Result answer = Send(client, e);
        ASSERT_TRUE(answer) << e.name << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, e.status) << e.name << ": " << answer->body;
        EXPECT_EQ(answer->get_header_value("Content-Type"), e.contentType) << e.name;
        EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff") << e.name;
        if (e.status != 200) {
            EXPECT_GT(answer->body.size(), 1u) << e.name << ": no reason";
        }
        if (e.status == 405) {
            EXPECT_FALSE(answer->get_header_value("Allow").empty()) << e.name;
        }
    }
}

// The page's own addresses answer a refusal as 200 with {"odmowa":"<reason>"}, so that the
// browser logs no error for a refusal the page meets in ordinary use.
TEST(WebInterfaceTest, ThePagesAddressesAnswerARefusalAsJson) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result made = client.Post("/arkusz.pdf?seed=7", kDefaultSheet, kText);
    ASSERT_TRUE(made);
    const std::string code = made->get_header_value("X-Kod-Arkusza");
    const struct {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        const char* reason;
    } cases[] = {
        {"a count of a file refused", "POST", "/api/liczba", "nic",
         "Plik arkusza nie ma żadnej sekcji arkusza"},
        {"a sheet file refused", "POST", "/api/arkusz", "[Form]\nCBMnozenie=2\n",
         "CBMnozenie: oczekiwano 0 albo 1"},
        {"groups out of range", "POST", "/api/arkusz?grupy=7", kDefaultSheet,
         "grupy: oczekiwano liczby od 2 do 6"},
        {"a code that does not read", "GET", "/kod/ABCD-EFGH.json", "", "ABCD-EFGH"},
        {"a redraw of a bad code", "POST", "/kod/ABCD/losuj?zestaw=0&wiersz=0", "", "ABCD"},
        {"a redraw of a row not there", "POST", "/kod/" + code + "/losuj?zestaw=0&wiersz=99", "",
         "wiersz: oczekiwano liczby od 0 do"},
        {"a redraw without its row", "POST", "/kod/" + code + "/losuj", "", "zestaw:"},
    };
    for (const auto& c : cases) {
        const httplib::Result answer = Send(client, {c.name, c.method, c.path, c.body, 0, ""});
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, 200) << c.name << ": " << answer->body;
        EXPECT_EQ(answer->get_header_value("Content-Type"), kJson) << c.name;
        EXPECT_TRUE(answer->body.starts_with("{\"odmowa\":\"")) << c.name << ": " << answer->body;
        EXPECT_NE(answer->body.find(c.reason), std::string::npos) << c.name << ": " << answer->body;
        EXPECT_TRUE(answer->body.ends_with("\"}")) << c.name << ": " << answer->body;
    }
    // The interface for scripts keeps its statuses.
    const httplib::Result pdf = client.Post("/arkusz.pdf?grupy=7", kDefaultSheet, kText);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->status, 400);
    const httplib::Result wrongMethod = client.Get("/api/liczba");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 405);
}

// With no operation ticked the count says what the window's says, and why such options make no
// sheet; a sheet of them is refused.
TEST(WebInterfaceTest, TheCountOfNoOperation) {
    RunningServer server;
    httplib::Client client = server.Client();
    const std::string none =
        "[Form]\nCBDodawanie=0\nCBOdejmowanie=0\nCBMnozenie=0\nCBDzielenie=0\n";
    const httplib::Result count = client.Post("/api/liczba", none, kText);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->status, 200);
    EXPECT_TRUE(count->body.starts_with(
        "{\"tekst\":\"Żadne zadanie nie pasuje do wybranych opcji\",\"ostrzezenia\":[\"Żadne"))
        << count->body;
    EXPECT_NE(count->body.find(",\"odmowaArkusza\":\"Plik arkusza, wiersz 1: [Form]: arkusz nie ma "
                               "żadnego działania\"}"),
              std::string::npos)
        << count->body;
    const httplib::Result sheet = client.Post("/api/arkusz", none, kText);
    ASSERT_TRUE(sheet);
    EXPECT_NE(sheet->body.find("{\"odmowa\":\"Plik arkusza, wiersz 1"), std::string::npos)
        << sheet->body;
    const httplib::Result fine = client.Post("/api/liczba", kMultiplication, kText);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->body.find("odmowaArkusza"), std::string::npos) << fine->body;
}

// The class sheet takes the preview's redraws of its first version, in order: its first version
// is then the one the preview's code shows, and the others follow it.
TEST(WebInterfaceTest, AClassSheetTakesThePreviewsRedraws) {
    RunningServer server;
    httplib::Client client = server.Client();
    const auto codeIn = [](const std::string& json) {
        std::smatch match;
        std::regex_search(json, match, std::regex("\"kod\":\"([^\"]+)\""));
        return match.size() == 2 ? match[1].str() : std::string();
    };
    const httplib::Result preview = client.Post("/api/arkusz?grupy=2&seed=5", kDefaultSheet, kText);
    ASSERT_TRUE(preview);
    const std::string drawn = codeIn(preview->body);
    ASSERT_FALSE(drawn.empty()) << preview->body;
    std::string redrawn = drawn;
    for (const char* row : {"zestaw=1&wiersz=2", "zestaw=0&wiersz=4"}) {
        const httplib::Result answer = client.Post("/kod/" + redrawn + "/losuj?" + row, "", kText);
        ASSERT_TRUE(answer);
        redrawn = codeIn(answer->body);
    }
    ASSERT_NE(redrawn, drawn);

    const httplib::Result pdf =
        client.Post("/arkusz.pdf?grupy=2&seed=5&przelosuj=1.2,0.4", kDefaultSheet, kText);
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->status, 200) << pdf->body;
    const std::vector<std::string> codes = Split(pdf->get_header_value("X-Kod-Arkusza"), ',');
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], redrawn);
    const httplib::Result shown = client.Get("/kod/" + redrawn + ".pdf");
    ASSERT_TRUE(shown);
    EXPECT_EQ(testing::NumberedRows(Pages(pdf->body)[0]),
              testing::NumberedRows(Pages(shown->body)[0]));
    // The same in the description of the sheet.
    const httplib::Result json =
        client.Post("/api/arkusz?grupy=2&seed=5&przelosuj=1.2,0.4", kDefaultSheet, kText);
    ASSERT_TRUE(json);
    EXPECT_EQ(codeIn(json->body), redrawn) << json->body;
}

// Each part of the count names the instruction it prints, its own or its form's, as the window's
// box shows it.
TEST(WebInterfaceTest, TheCountNamesEachPartsInstruction) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result count = client.Post("/api/liczba",
                                              "[Form]\n[Część 1]\nCBDodawanie=1\n"
                                              "[Część 2]\nCBMnozenie=1\nPolecenie=Licz w pamięci.\n"
                                              "[Część 3]\nCBOdejmowanie=1\nPolecenie=\n",
                                              kText);
    ASSERT_TRUE(count);
    ASSERT_EQ(count->status, 200);
    std::vector<std::string> instructions;
    const std::regex kInstruction("\"polecenie\":\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(count->body.begin(), count->body.end(), kInstruction);
         it != std::sregex_iterator(); ++it) {
        instructions.push_back((*it)[1]);
    }
    EXPECT_EQ(instructions, (std::vector<std::string>{"Oblicz.", "Licz w pamięci.", ""}))
        << count->body;
    // A sheet without parts prints no instruction.
    const httplib::Result plain = client.Post("/api/liczba", kDefaultSheet, kText);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->body.find("polecenie"), std::string::npos) << plain->body;
}

// The page loads nothing from another host, and is asked for anew after an upgrade.
TEST(WebInterfaceTest, ThePageHasItsSecurityHeaders) {
    RunningServer server;
    httplib::Client client = server.Client();
    for (const char* path : {"/", "/kod/ABCD"}) {
        const httplib::Result page = client.Get(path);
        ASSERT_TRUE(page) << path;
        EXPECT_EQ(page->get_header_value("Content-Security-Policy"),
                  "default-src 'self'; img-src 'self' blob: data:")
            << path;
        EXPECT_EQ(page->get_header_value("Cache-Control"), "no-cache") << path;
        EXPECT_NE(page->body.find("lang=\"pl\""), std::string::npos) << path;
    }
}

// Each version's code makes that version again: its PDF as `generate --code` writes it, the same
// text on every page but the time it was made.
TEST(WebInterfaceTest, EveryVersionsCodeMakesItAgain) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result made = client.Post("/arkusz.pdf?grupy=3&seed=11", kMultiplication, kText);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 200) << made->body;
    const std::vector<std::string> codes = Split(made->get_header_value("X-Kod-Arkusza"), ',');
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(testing::SheetCodes(Pages(made->body)), codes);
    TempFolder folder;
    for (const std::string& code : codes) {
        // Both made in the same second, since the time on the pages, compressed with them, may
        // change the document's size by a byte: a pair that straddles a second is made again.
        std::string served;
        std::string written;
        for (int attempt = 0; attempt < kAttemptsAtOneSecond; ++attempt) {
            const httplib::Result again = client.Get("/kod/" + code + ".pdf");
            ASSERT_TRUE(again) << code;
            ASSERT_EQ(again->status, 200) << code << ": " << again->body;
            const std::string path = folder / (code + ".pdf");
            const testing::ProgramRun run =
                testing::RunDudedur({"generate", "--code", code, "-o", path});
            ASSERT_EQ(run.exitStatus, 0) << run.err;
            served = again->body;
            written = testing::ReadFile(path);
            if (PrintedTimes(served) == PrintedTimes(written)) break;
        }
        ASSERT_FALSE(PrintedTimes(served).empty()) << code << ": the pages show no time";
        ASSERT_EQ(PrintedTimes(served), PrintedTimes(written)) << code << ": never in one second";
        EXPECT_EQ(PdfText(served), PdfText(written)) << code;
        EXPECT_EQ(served.size(), written.size()) << code;
    }
}

// A code's page pictures are `--png`'s: the same size and resolution, one for each page of the
// version's document, the answers page last.
TEST(WebInterfaceTest, ACodesPicturesAreThoseOfPng) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result made = client.Post("/arkusz.pdf?grupy=2&seed=4", kDefaultSheet, kText);
    ASSERT_TRUE(made);
    const std::string code = Split(made->get_header_value("X-Kod-Arkusza"), ',').back();
    TempFolder folder;
    const testing::ProgramRun run = testing::RunDudedur(
        {"generate", "--code", code, "-o", folder / "a.pdf", "--png", folder / "strony"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The signature, the header with the size, and the resolution after it.
    constexpr std::size_t kHeadAndResolution = 8 + 25 + 21;
    for (const int page : {1, 2}) {
        const std::string written =
            testing::ReadFile(folder / ("strony/strona_" + std::to_string(page) + ".png"));
        const httplib::Result picture =
            client.Get("/kod/" + code + "/" + std::to_string(page) + ".png");
        ASSERT_TRUE(picture) << page;
        ASSERT_EQ(picture->status, 200) << page << ": " << picture->body;
        ASSERT_GT(written.size(), kHeadAndResolution) << page;
        EXPECT_EQ(picture->body.substr(0, kHeadAndResolution),
                  written.substr(0, kHeadAndResolution))
            << page;
    }
    const httplib::Result past = client.Get("/kod/" + code + "/3.png");
    ASSERT_TRUE(past);
    EXPECT_EQ(past->status, 404);
    EXPECT_FALSE(std::filesystem::exists(folder / "strony/strona_3.png"));
}

// A class list sent with the sheet file: a version for each pupil, named on its pages, and the
// names never reach the log.
TEST(WebInterfaceTest, AClassListMakesAVersionForEachPupil) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::MultipartFormDataItems form = {
        {"arkusz", kDefaultSheet, "arkusz.ini", "text/plain"},
        {"uczniowie", "Anna Nowak\nJan Kowalski\nZofia Wiśniewska\n", "klasa.txt", "text/plain"},
    };
    const httplib::Result made = client.Post("/arkusz.pdf?seed=5", form);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 200) << made->body;
    EXPECT_EQ(Split(made->get_header_value("X-Kod-Arkusza"), ',').size(), 3u);
    const std::string text = PdfToText(made->body);
    for (const char* name : {"Anna Nowak", "Jan Kowalski", "Zofia Wiśniewska"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    const std::string log = server.Stop();
    EXPECT_TRUE(std::regex_match(log, std::regex("POST /arkusz\\.pdf 200 \\d+ ms\n"))) << log;
    for (const char* secret : {"Anna", "Nowak", "seed", "?", "[Form]"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log: " << log;
    }
}

// A path cannot forge a line of the log: its line ends, decoded, are shown as '?'.
TEST(WebInterfaceTest, APathWritesOneLineOfTheLog) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result answer = client.Get("/x%0AGET%20/%20200%201%20ms%0D");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    const std::string log = server.Stop();
    EXPECT_TRUE(std::regex_match(log, std::regex("GET /x\\?GET / 200 1 ms\\? 404 \\d+ ms\n")))
        << log;
}

// The refusals of the command line, with their reasons: the sheet file's line and key, the class
// list's, and the limits of a sheet and a class.
TEST(WebInterfaceTest, RefusalsGiveTheCommandLinesReasons) {
    RunningServer server;
    httplib::Client client = server.Client();
    std::string sixtyOne;
    for (int i = 1; i <= 61; ++i) sixtyOne += "Uczeń " + std::to_string(i) + "\n";
    std::string fiveParts = "[Form]\n";
    for (int part = 1; part <= 5; ++part) {
        fiveParts += "[Część " + std::to_string(part) + "]\nCBDodawanie=1\nLiczbaZadan=2\n";
    }
    const struct {
        const char* name;
        std::string sheet;
        const char* pupils;  // null: none
        const char* query;
        const char* reason;
    } cases[] = {
        {"a flag of 2", "[Form]\nCBMnozenie=2\n", nullptr, "",
         "Plik arkusza, wiersz 2: CBMnozenie: oczekiwano 0 albo 1, podano „2”"},
        {"19 rows in a part", "[Form]\n[Część 1]\nCBDodawanie=1\nLiczbaZadan=19\n", nullptr, "",
         "LiczbaZadan"},
        {"five parts", fiveParts, nullptr, "", "Część 5"},
        {"61 pupils", kDefaultSheet, sixtyOne.c_str(), "", "60"},
        {"groups and pupils", kDefaultSheet, "Anna\n", "?grupy=2",
         "grupy: nie działa razem z uczniowie"},
        {"one group", kDefaultSheet, nullptr, "?grupy=1",
         "grupy: oczekiwano liczby od 2 do 6, podano „1”"},
        {"a redraw without its row", kDefaultSheet, nullptr, "?przelosuj=1.2,3",
         "przelosuj: oczekiwano par zestaw.wiersz rozdzielonych przecinkami, najwyżej 30, "
         "podano „1.2,3”"},
        {"a redraw of a row before the first", kDefaultSheet, nullptr, "?przelosuj=0.-1",
         "przelosuj: "},
    };
    for (const auto& c : cases) {
        httplib::MultipartFormDataItems form = {{"arkusz", c.sheet, "", ""}};
        if (c.pupils != nullptr) form.push_back({"uczniowie", c.pupils, "", ""});
        const httplib::Result answer = client.Post(std::string("/arkusz.pdf") + c.query, form);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, 400) << c.name << ": " << answer->body;
        EXPECT_NE(answer->body.find(c.reason), std::string::npos) << c.name << ": " << answer->body;
    }
}

// A body over 64 KiB is refused before it is read, as a plain text and as a form.
TEST(WebInterfaceTest, ABodyOver64KiBIsTooLarge) {
    RunningServer server;
    httplib::Client client = server.Client();
    const std::string justUnder = std::string(kDefaultSheet) + std::string(64 * 1024 - 8, ';');
    const std::string over = std::string(kDefaultSheet) + std::string(64 * 1024, ';');
    const httplib::Result under = client.Post("/api/liczba", justUnder, kText);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->status, 200) << under->body;
    const httplib::Result text = client.Post("/arkusz.pdf", over, kText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->status, 413);
    const httplib::Result form =
        client.Post("/arkusz.pdf", httplib::MultipartFormDataItems{{"arkusz", over, "", ""}});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 413);
    EXPECT_NE(form->body.find("64 KiB"), std::string::npos) << form->body;
}

// A code that does not read is not found, with the reason `generate --code` gives.
TEST(WebInterfaceTest, ABadCodeGivesItsReason) {
    RunningServer server;
    httplib::Client client = server.Client();
    for (const char* code : {"ABCD", "2MA6-M9JY-XZZV-ZTBY-TKH9-CN2"}) {
        const Result<CodedSheet> reading = SheetFromCode(code);
        ASSERT_FALSE(reading.ok()) << code;
        const httplib::Result pdf = client.Get(std::string("/kod/") + code + ".pdf");
        ASSERT_TRUE(pdf) << code;
        EXPECT_EQ(pdf->status, 404) << code;
        EXPECT_EQ(pdf->body, reading.message() + "\n") << code;
        // The page's description of the code says the same as its refusal.
        const httplib::Result json = client.Get(std::string("/kod/") + code + ".json");
        ASSERT_TRUE(json) << code;
        EXPECT_EQ(json->status, 200) << code;
        EXPECT_EQ(json->body, "{\"odmowa\":" + serve::JsonQuoted(reading.message()) + "}") << code;
    }
}

// What the page asks for: the count as the window shows it, a sheet's description with its codes,
// and an exercise drawn anew under a new code that makes the new sheet.
TEST(WebInterfaceTest, ThePagesCountDescriptionAndRedraw) {
    RunningServer server;
    httplib::Client client = server.Client();
    const httplib::Result count = client.Post(
        "/api/liczba",
        "[Form]\nCBDodawanie=0\nCBMnozenie=1\n[Dodatkowe]\nAdvComboBoxPowtorzenia=2\n", kText);
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->body.starts_with("{\"tekst\":\"Pasujących zadań: ")) << count->body;
    EXPECT_NE(count->body.find("\"czesci\":[{\"liczba\":"), std::string::npos) << count->body;

    const httplib::Result sheet = client.Post("/api/arkusz?seed=3", kDefaultSheet, kText);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->status, 200) << sheet->body;
    const std::smatch code = [&] {
        std::smatch match;
        std::regex_search(sheet->body, match, std::regex("\"kod\":\"([^\"]+)\""));
        return match;
    }();
    ASSERT_EQ(code.size(), 2u) << sheet->body;
    const std::string first = code[1];
    EXPECT_NE(sheet->body.find("\"kody\":[\"" + first + "\"]"), std::string::npos) << sheet->body;
    EXPECT_NE(sheet->body.find("\"adres\":\"/kod/" + first + "\""), std::string::npos);
    EXPECT_NE(sheet->body.find("\"wiersze\":[{\"strona\":1,\"zestaw\":0,\"wiersz\":0,"),
              std::string::npos)
        << sheet->body;
    const httplib::Result described = client.Get("/kod/" + first + ".json");
    ASSERT_TRUE(described);
    EXPECT_EQ(
        described->body.substr(0, described->body.size() - 1) + ",\"kody\":[\"" + first + "\"]}",
        sheet->body)
        << "the description of a code is the sheet's";

    const httplib::Result redrawn =
        client.Post("/kod/" + first + "/losuj?zestaw=1&wiersz=2", "", kText);
    ASSERT_TRUE(redrawn);
    ASSERT_EQ(redrawn->status, 200) << redrawn->body;
    std::smatch again;
    ASSERT_TRUE(std::regex_search(redrawn->body, again, std::regex("\"kod\":\"([^\"]+)\"")));
    const std::string second = again[1];
    EXPECT_NE(second, first);
    const httplib::Result before = client.Get("/kod/" + first + ".pdf");
    const httplib::Result after = client.Get("/kod/" + second + ".pdf");
    ASSERT_TRUE(before && after);
    const std::vector<testing::PdfPage> beforePages = Pages(before->body);
    const std::vector<testing::PdfPage> afterPages = Pages(after->body);
    ASSERT_EQ(beforePages.size(), afterPages.size());
    // Only the second set's third exercise changed: the right column of the first page's third
    // line, which holds the first set's third exercise on its left.
    const std::vector<std::string> rowsBefore = testing::NumberedRows(beforePages[0]);
    const std::vector<std::string> rowsAfter = testing::NumberedRows(afterPages[0]);
    ASSERT_EQ(rowsBefore.size(), rowsAfter.size());
    for (std::size_t row = 0; row < rowsBefore.size(); ++row) {
        EXPECT_EQ(rowsBefore[row] == rowsAfter[row], row != 2) << row << ": " << rowsBefore[row];
        EXPECT_EQ(rowsBefore[row].substr(0, rowsBefore[row].size() / 2),
                  rowsAfter[row].substr(0, rowsAfter[row].size() / 2))
            << row;
    }
}

}  // namespace
}  // namespace dudedur
