// HTTP requests against a local server: success, error statuses, time-outs, the size cap, refused
// certificates and addresses, and POST bodies.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/HttpClient.h"
#include "platform/LocalHttpServer.h"

namespace vindra {
namespace {

using nlohmann::json;

// Fetches these routes from two local servers, one plain and one with a self-signed certificate,
// and checks how HttpFetch reports each outcome. Get() builds a request with tight limits, and the
// tests vary the address, cap or body from there. An answer with an error status still counts as
// completed, while a failure on the way leaves `completed` false, an error text and no body. The
// single failures are rows of one parameterised test, which shares the servers' set-up through its
// base class.
const json kRoutes = {
    {"/ok.json", {{"status", 200}, {"body", R"({"a":"1"})"}}},
    {"/missing.html", {{"status", 404}, {"body", "<html>gone</html>"}, {"type", "text/html"}}},
    {"/slow.json", {{"status", 200}, {"body", "{}"}, {"delay", 3.0}}},
    {"/big.json", {{"status", 200}, {"body", "x"}, {"repeat", 70000}}},
    {"/big-unsized.json", {{"status", 200}, {"body", "x"}, {"repeat", 70000}, {"no_length", true}}},
    {"/exact.json", {{"status", 200}, {"body", "y"}, {"repeat", 1000}}},
};

class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Started once per suite, since each server is a process of its own. HttpFailureTest inherits
    // these two functions but is a separate suite, so it gets a new pair.
    server = new test::LocalHttpServer(kRoutes);
    tlsServer = new test::LocalHttpServer(kRoutes, true);
  }
  static void TearDownTestSuite() {
    delete server;
    delete tlsServer;
  }
  static HttpRequest Get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    r.connectTimeoutMs = 2000;
    // Shorter than the connect limit, so this one governs, and /slow.json has to run into it.
    r.totalTimeoutMs = 500;
    // 64 * 1024 is the 65536 in the expected error texts; the 70000-byte routes exceed it by 4464.
    r.maxResponseBytes = 64 * 1024;
    return r;
  }
  static inline test::LocalHttpServer* server = nullptr;
  static inline test::LocalHttpServer* tlsServer = nullptr;
};

TEST_F(HttpClientTest, ASuccessfulGetHasItsBody) {
  HttpResponse r = HttpFetch(Get(server->Url("/ok.json")));
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, R"({"a":"1"})");
  EXPECT_EQ(r.FailureText(), "");
}

TEST_F(HttpClientTest, AnErrorStatusCompletesButIsNoSuccess) {
  HttpResponse r = HttpFetch(Get(server->Url("/missing.html")));
  EXPECT_TRUE(r.completed);
  EXPECT_FALSE(r.Succeeded());
  EXPECT_EQ(r.FailureText(), "HTTP 404");
}

struct FailureCase {
  const char* name;
  // Either a path on one of the local servers or a full address, told apart by "://".
  std::string path;
  bool tls;
  const char* error;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, FailsWithAFixedText) {
  const FailureCase& c = GetParam();
  std::string url = c.path.find("://") != std::string::npos ? c.path : (c.tls ? tlsServer : server)->Url(c.path, c.tls);
  HttpResponse r = HttpFetch(Get(url));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.error, c.error);
  // Holds for the oversized rows too: bytes that came in before the cap was hit are not handed
  // out.
  EXPECT_TRUE(r.body.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(FailureCase{"Timeout", "/slow.json", false, "Timeout was reached"},
                      FailureCase{"Oversized", "/big.json", false, "response larger than 65536 bytes"},
                      FailureCase{"OversizedWithoutLength", "/big-unsized.json", false, "response larger than 65536 bytes"},
                      FailureCase{"SelfSignedCertificate", "/ok.json", true,
                                  "SSL peer certificate or SSH remote key was not OK"},
                      FailureCase{"NothingListening", "http://127.0.0.1:9/Adc/vindra_android.json", false,
                                  "Couldn't connect to server"},
                      FailureCase{"FileAddress", "file:///etc/hostname", false, "Unsupported protocol"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ABodyAtTheCapStillArrives) {
  HttpRequest request = Get(server->Url("/exact.json"));
  // The cap is inclusive: 1000 bytes pass a limit of 1000.
  request.maxResponseBytes = 1000;
  EXPECT_EQ(HttpFetch(request).body.size(), 1000u);
}

TEST_F(HttpClientTest, APostSendsItsBody) {
  HttpRequest request = Get(server->Url("/collect"));
  request.body = R"([{"event":"x"}])";
  request.contentType = "application/json";
  HttpResponse r = HttpFetch(request);
  EXPECT_TRUE(r.Succeeded());
  std::ifstream posts(server->PostsFile());
  std::string line;
  // Reads only the first line, so this has to stay the first POST the suite sends to `server`.
  std::getline(posts, line);
  EXPECT_EQ(line, R"([{"event":"x"}])");
}

}  // namespace
}  // namespace vindra
