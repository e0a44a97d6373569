/*
 * Checks HttpClient against a loopback server and against site files bundled in the asset folder.
 * ask() tags a request with its URL and files the answer under it, on the asking thread.
 * Completions do not run inside get(): fetch() polls deliver() until its answer is there, while
 * the tests of the director's client mostly let step() deliver.
 */
#include "engine/net/http_client.h"

#include <map>
#include <tuple>

#include "engine/engine_fixture.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::eventually;
using support::LoopbackServer;
using testing::HasSubstr;

class Http : public EngineFixture {
protected:
    /// The answer will be kept under the URL, which is the request's tag.
    void ask(HttpClient& client, const std::string& url) {
        client.get(url, url, [this, asker = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            answers_[response.tag] = response;
        });
    }

    HttpResponse fetch(HttpClient& client, const std::string& url) {
        // An answer from an earlier fetch of the same URL would end the wait at once.
        answers_.erase(url);
        ask(client, url);
        EXPECT_FALSE(answers_.contains(url)) << "completed inside the call";
        EXPECT_TRUE(eventually([&] {
            client.deliver();
            return answers_.contains(url);
        })) << url;
        // If no answer came, this inserts an empty response, so the test carries on after its
        // failure.
        return answers_[url];
    }

    std::map<std::string, HttpResponse> answers_;
};

class HttpOverLoopback : public Http {
protected:
    std::string url(const std::string& target) const { return server_.address() + target; }

    LoopbackServer server_;
    HttpClient client_{folder(), server_.address()};
};

TEST_F(HttpOverLoopback, FetchesBytesAndFollowsARedirect) {
    // The explicit length keeps the zero byte and what follows it, so a body handled as a C string
    // would show.
    const std::string bytes("a\0\xff", 3);
    server_.answer("/list?type=1", bytes);
    server_.redirect("/moved", "/list?type=1");

    for (const char* target : {"/list?type=1", "/moved"}) {
        const HttpResponse response = fetch(client_, url(target));
        EXPECT_TRUE(response.succeeded) << response.error;
        EXPECT_EQ(response.body, bytes);
    }
    EXPECT_EQ(client_.pendingCount(), 0);
}

TEST_F(HttpOverLoopback, EveryFailureArrivesAsAFailedCompletion) {
    writeAsset("site/page", "bundled");
    // The file exists, so a refusal below is due to the scheme and not to a missing file.
    const std::string localFile = "file://" + (folder() / "site/page").string();
    server_.answer("/broken", "Sorry", 500);
    server_.answerEndlessly("/endless");
    server_.redirect("/to-file", localFile);
    server_.redirect("/circle", "/circle");

    server_.answer("/busy", "Later", 503);
    server_.answer("/slow-down", "", 429);

    // The last column tells failures that may pass with time, such as a busy server or a refused
    // connection, from those that a retry would only repeat, such as a missing page or a redirect
    // circle.
    const std::tuple<std::string, const char*, bool> cases[] = {
        {url("/missing"), "404", false},
        {url("/broken"), "500", true},
        {url("/busy"), "503", true},
        {url("/slow-down"), "429", true},
        {"http://127.0.0.1:1/", "connect", true},
        {url("/endless"), "too large", false},
        {url("/to-file"), "protocol", false},
        {url("/circle"), "redirects", false},
        {localFile, "Not an http", false},
        {"asset://site/page", "Not an http", false},
        {"", "Not an http", false},
    };
    for (const auto& [address, reason, mayPass] : cases) {
        const HttpResponse response = fetch(client_, address);
        EXPECT_FALSE(response.succeeded) << address;
        EXPECT_THAT(response.error, HasSubstr(reason)) << address;
        // Even the "Sorry" sent with the 500 must not reach the caller as a body.
        EXPECT_EQ(response.body, "") << address;
        EXPECT_EQ(response.mayPass, mayPass) << address;
    }
}

TEST_F(HttpOverLoopback, AHangTimesOut) {
    server_.hang("/hang");
    HttpClient impatient(folder(), server_.address(), 100ms);
    const HttpResponse response = fetch(impatient, url("/hang"));
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
    EXPECT_TRUE(response.mayPass);
}

TEST_F(HttpOverLoopback, HangsHoldUpNeitherOtherRequestsNorQuitting) {
    constexpr std::size_t kHangs = 10;
    server_.hang("/hang");
    server_.answer("/quick", "done");
    // With this limit, a client that waited for its transfers would never let the test end.
    auto patient = std::make_unique<HttpClient>(folder(), server_.address(), 24h);
    for (std::size_t i = 0; i < kHangs; ++i) ask(*patient, url("/hang"));
    // Waits until the server holds all ten, so that the quick request really competes with them.
    ASSERT_TRUE(eventually([&] { return server_.requests().size() == kHangs; }));

    EXPECT_EQ(fetch(*patient, url("/quick")).body, "done");
    patient.reset();
    // Destroying the client drops its pending requests without calling their completions.
    EXPECT_FALSE(answers_.contains(url("/hang")));
}

TEST_F(Http, TheBundledSiteAnswersInTheNextStepAndFromNowhereElse) {
    // The query's question mark becomes @ in the file name. With type=2 there is no such file, so
    // the plain "list" answers.
    writeAsset("site/api/list@type=1", "first");
    writeAsset("site/api/list", "any");
    // Both files outside the site exist, so the empty answers below show that dot-dot paths, an
    // absolute path and a folder sharing the prefix "site" are refused.
    writeAsset("x", "secret");
    writeAsset("site2/x", "secret");

    const std::pair<std::string, std::string> cases[] = {
        {"asset://site/api/list?type=1", "first"},
        {"asset://site/api/list?type=2", "any"},
        {"asset://site/api", ""},
        {"asset://site/../x", ""},
        {"asset://site/api/../../x", ""},
        {"asset://site/" + (folder() / "x").string(), ""},
        {"asset://site2/x", ""},
    };
    for (const auto& [url, body] : cases) ask(director().http(), url);
    EXPECT_TRUE(answers_.empty());
    step();
    for (const auto& [url, body] : cases) {
        EXPECT_EQ(answers_.at(url).body, body) << url;
        EXPECT_EQ(answers_.at(url).succeeded, !body.empty()) << url;
    }
}

TEST_F(Http, ARetryFromACompletionWaitsForTheNextStep) {
    int tries = 0;
    HttpClient::Completion retry = [&](const HttpResponse&) {
        if (++tries < 10) director().http().get("asset://site/missing", "", retry);
    };
    retry({});
    // The direct call above makes the first try. Each step then delivers one completion, which
    // asks again: 1 + 2 = 3. Answering new requests within the same step would run on to the limit
    // of 10.
    step(2);
    EXPECT_EQ(tries, 3);
}

TEST_F(Http, RequestsBeyondTheBoundAreRefused) {
    writeAsset("site/page", "text");
    // The numbers give each request its own tag while the same file answers them all.
    const auto url = [](int number) { return "asset://site/page?" + std::to_string(number); };
    for (int number = 1; number <= HttpClient::kMostPending + 1; ++number)
        ask(director().http(), url(number));
    step();
    EXPECT_TRUE(answers_.at(url(HttpClient::kMostPending)).succeeded);
    // The request one past the bound still gets a completion, but a failed one.
    EXPECT_FALSE(answers_.at(url(HttpClient::kMostPending + 1)).succeeded);
    // Delivered requests free their places, so a new one is accepted.
    EXPECT_TRUE(fetch(director().http(), url(0)).succeeded);
}

TEST_F(Http, ABareHostMeansHttp) {
    // A missing scheme is added and a trailing slash removed, so a target that starts with a slash
    // can simply be appended.
    EXPECT_EQ(HttpClient(folder(), "example.org:8080").serverAddress(), "http://example.org:8080");
    EXPECT_EQ(HttpClient(folder(), "https://example.org/").serverAddress(), "https://example.org");
}

}  // namespace
}  // namespace engine
