/*
 * Checks how CurlHttp encodes form fields and how it reports requests that cannot succeed, whose
 * callbacks run when the test drains the dispatcher.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/curl/curl_http.h"
#include "wait_until.h"

namespace Packs {
namespace {

TEST(CurlHttp, FormBodyIsPercentEncodedInOrder) {
    // A space becomes %20 and not a plus sign, and é is escaped byte by byte from its UTF-8 form,
    // giving %C3%A9.
    EXPECT_EQ(CurlHttp::EncodeForm({{"name", "Ann Lee"}, {"score", "12"}, {"q", "a&b=c/é"}}),
              "name=Ann%20Lee&score=12&q=a%26b%3Dc%2F%C3%A9");
    EXPECT_EQ(CurlHttp::EncodeForm({}), "");
}

// A refused connection (nothing listens on port 1) is a connection error, reported through the
// dispatcher, never on the worker thread.
TEST(CurlHttp, RefusedConnectionIsAConnectionErrorDeliveredByTheDispatcher) {
    MainThreadDispatcher dispatcher;
    CurlHttp http(dispatcher);
    int calls = 0;
    HttpResponse got;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    http.Get("http://127.0.0.1:1/", 5, [&](const HttpResponse& r) {
        ++calls;
        got = r;
        ranOn = std::this_thread::get_id();
    });
    // An ftp address must also end in one callback; both run inside Drain on this thread, so the
    // locals need no lock.
    http.PostForm("ftp://127.0.0.1/file", {{"a", "b"}}, 5, [&](const HttpResponse&) { ++calls; });
    PipeworkTest::WaitUntil([&] {
        dispatcher.Drain();
        return calls >= 2;
    });
    ASSERT_EQ(calls, 2);
    EXPECT_TRUE(got.connectionError);
    EXPECT_FALSE(got.error.empty());
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
}  // namespace Packs
