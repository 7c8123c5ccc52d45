// Fetching the remote application information from a local server: which answers replace the
// stored record, what is logged, and when the callback runs.
#include <gtest/gtest.h>

#include "ShellDataFixture.h"
#include "data/DataTrigger.h"
#include "platform/AppSettings.h"
#include "platform/LocalHttpServer.h"

namespace vindra {
namespace {

using nlohmann::json;

// The default document with `changes` applied; a null change removes the member.
std::string Document(const json& changes) {
  json doc = AppInfor::CreateDefault(AdNetworkSettings{})->ToJson();
  doc["ads_show_banner"] = "0";  // so that a stored copy can be told from the default
  // Each pair is applied to the copy, not to `changes`, so erasing a member does not disturb this
  // loop.
  for (const auto& [key, value] : changes.items()) {
    // Null stands for "leave this out", so a route cannot use Document to send a member whose
    // value is null.
    if (value.is_null())
      doc.erase(key);
    else
      doc[key] = value;
  }
  return doc.dump();
}

// An application-information document whose update_message holds `depth` nested objects.
std::string Deep(int depth) {
  // For a depth of 2 the text is {"a":{"a":1}}.
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += "{\"a\":";
  nested += "1" + std::string(depth, '}');
  // Version 9 is greater than the stored 1, so only the nested member could keep the document from
  // being stored.
  std::string doc = Document({{"version_code", "9"}, {"update_message", "X"}});
  // The nesting is spliced into the finished text, replacing the three characters of "X" with its
  // quotes, so no deeply nested JSON value is built on the test's side.
  return doc.replace(doc.find("\"X\""), 3, nested);
}

// Describes one answer of the local server. Members of `extra` are merged last, so they add to the
// basic ones or override them.
json Route(int status, const std::string& body, const json& extra = json::object()) {
  json route = {{"status", status}, {"body", body}};
  route.update(extra);
  return route;
}

// The file name is the same everywhere and only the folder picks the answer, so the expected log
// lines all begin alike. The big body is 70000 characters against a limit of 65536, and the slow
// answer waits 3 seconds against a total of 500 ms. The strings with NUL bytes are given an
// explicit length, because conversion from a plain literal would stop at the first NUL.
const json kRoutes = {
    {"/newer/vindra_android.json", Route(200, Document({{"version_code", " 2 "}}))},
    {"/equal/vindra_android.json", Route(200, Document({{"version_code", "2"}}))},
    {"/five/vindra_android.json", Route(200, Document({{"version_code", "5"}}))},
    {"/trailing/vindra_android.json", Route(200, Document({{"version_code", "2abc"}}))},
    {"/no-link/vindra_android.json", Route(200, Document({{"version_code", "3"}, {"update_link", nullptr}}))},
    {"/no-version/vindra_android.json", Route(200, Document({{"version_code", nullptr}}))},
    {"/number-version/vindra_android.json", Route(200, Document({{"version_code", 9}}))},
    {"/array/vindra_android.json", Route(200, "[1,2]")},
    {"/page/vindra_android.json", Route(200, "<html><body>maintenance</body></html>", {{"type", "text/html"}})},
    {"/slow/vindra_android.json", Route(200, Document({{"version_code", "9"}}), {{"delay", 3.0}})},
    {"/big/vindra_android.json", Route(200, "x", {{"repeat", 70000}})},
    // Hostile servers: each fetch must end within its time-outs and store nothing.
    {"/trickle/vindra_android.json", Route(200, Document({{"version_code", "9"}}), {{"trickle", 1.0}})},
    {"/loop/vindra_android.json", Route(302, "", {{"location", "/loop/vindra_android.json"}})},
    {"/nul/vindra_android.json", Route(200, Document({{"version_code", std::string("9\0", 2)}}) + std::string("\0\0", 2))},
    {"/deep/vindra_android.json", Route(200, std::string(10000, '[') + std::string(10000, ']'))},
    {"/deep-object/vindra_android.json", Route(200, Deep(10000))},
};

// `replaced` and `callbackRuns` vary separately: a failed fetch stores nothing but still calls
// back, while a body that is no proper document logs an error and does not call back.
struct FetchCase {
  const char* name;
  const char* stored;    // version_code stored before the fetch
  std::string address;   // a path on the local server, or a whole address
  bool tls;
  bool replaced;         // the fetched record was stored
  bool callbackRuns;
  const char* logLine;   // empty: none expected
  const char* emptied = "";  // a member the stored record has empty
};
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class RemoteControllerTest : public test::ShellDataFixture, public ::testing::WithParamInterface<FetchCase> {
 protected:
  static void SetUpTestSuite() {
    // One pair of servers is started for the whole suite and shared by its cases, which works
    // because the routes are fixed. The second server speaks TLS.
    server = new test::LocalHttpServer(kRoutes);
    tlsServer = new test::LocalHttpServer(kRoutes, true);
  }
  static void TearDownTestSuite() {
    delete server;
    delete tlsServer;
  }
  void SetUp() override {
    ShellDataFixture::SetUp();
    Boot();
    auto info = data->GetAppInfo();
    // Changes the live record, and the update below stores it, so memory and stored text agree
    // before the fetch.
    info->version_code = GetParam().stored;
    data->UpdateAppInfor(info);
    const std::string& address = GetParam().address;
    AppSettings settings;
    // Short enough to keep the slow and trickling cases quick; both answers need longer than this.
    settings.remote.totalTimeoutMs = 500;
    // An address containing "://" is used as it stands, which the case with nothing listening
    // needs. Any other is a path on the plain or the TLS server, as the case asks.
    settings.SetRemoteUrl(address.find("://") != std::string::npos
                              ? address
                              : (GetParam().tls ? tlsServer : server)->Url(address, GetParam().tls));
    AppSettings::Install(*engine, settings);
  }
  static inline test::LocalHttpServer* server = nullptr;
  static inline test::LocalHttpServer* tlsServer = nullptr;

 public:
  // Must be public: the test body is a class derived from this fixture, and C++ does not let it
  // form a pointer to a protected member by naming the base class.
  void OnAppInfor(const DataValue&) { ++appInforNotifications; }
  int appInforNotifications = 0;
};

TEST_P(RemoteControllerTest, StoresOnlyAGreaterVersionAndAlwaysEnds) {
  const FetchCase& c = GetParam();
  // Kept as text and not as a pointer, because the live record could be changed in place.
  std::string before = data->GetAppInfo()->ToJson().dump();
  // Registered only now, so the update made in SetUp is not counted. The template argument is
  // spelled out because `this` has the derived test's type while the method belongs to the
  // fixture.
  DataTrigger::RegisterValueChange("appinfor", ValueChangeListener::Of<RemoteControllerTest>(this, &RemoteControllerTest::OnAppInfor));
  bool called = false;
  remote->Initilize([&] { called = true; });
  // Waits for whichever sign comes first. Where no callback is expected, the log line is the only
  // sign that the fetch has ended.
  FramesUntil([&] { return called || (*c.logLine && Logged(c.logLine)); }, 30);
  // If the log line ended the wait, the callback may still be due; these frames also give an
  // unwanted callback or store time to show.
  Frames(2);
  // The fixture is no scene object whose listeners drop out when it is destroyed, so it has to
  // unregister before it goes. A newly built, equal listener is enough for that.
  DataTrigger::UnRegisterValueChange("appinfor", ValueChangeListener::Of<RemoteControllerTest>(this, &RemoteControllerTest::OnAppInfor));

  EXPECT_EQ(called, c.callbackRuns);
  if (*c.logLine) {
    EXPECT_TRUE(Logged(c.logLine));
  }
  EXPECT_EQ(appInforNotifications, c.replaced ? 1 : 0);
  // The ordered type keeps members as they were stored, so the text can be compared with the
  // record's own output.
  std::string storedText = nlohmann::ordered_json::parse(StoredDocument())["appinfor"].dump();
  if (c.replaced) {
    // Document sets this member to "0" while the default is "1", so "0" shows that the fetched
    // copy is in place.
    EXPECT_EQ(data->GetAppInfo()->ads_show_banner, "0");
    EXPECT_EQ(storedText, data->GetAppInfo()->ToJson().dump());
    if (*c.emptied) {
      EXPECT_EQ(std::get<std::string>(*data->GetAppInfo()->Get(c.emptied)), "");
    }
  } else {
    EXPECT_EQ(data->GetAppInfo()->ToJson().dump(), before);
    EXPECT_EQ(storedText, before);
  }
}

// The comparison is numeric and strict: " 2 " beats 1, while 2 does not beat 2. If either side is
// no whole number, nothing is stored but the callback runs, as with a stored "abc" against 5, or
// "2abc" against 1. Transport errors and statuses such as 404 or 302 are logged and the callback
// still runs. A delivered body without a textual version_code is logged and ends there, without
// the callback.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteControllerTest,
    ::testing::Values(
        FetchCase{"GreaterWithBlanksIsStored", "1", "/newer/vindra_android.json", false, true, true, ""},
        FetchCase{"EqualIsNotStored", "2", "/equal/vindra_android.json", false, false, true, ""},
        FetchCase{"StoredTextNeverParses", "abc", "/five/vindra_android.json", false, false, true, ""},
        FetchCase{"FetchedWithTrailingLettersIsNoNumber", "1", "/trailing/vindra_android.json", false, false, true, ""},
        FetchCase{"MissingMemberIsStoredEmpty", "1", "/no-link/vindra_android.json", false, true, true, "", "update_link"},
        FetchCase{"ErrorPageIsAFailedFetch", "1", "/missing/vindra_android.json", false, false, true,
                  "vindra_android.json: Error: HTTP 404"},
        FetchCase{"TimeOut", "1", "/slow/vindra_android.json", false, false, true,
                  "vindra_android.json: Error: Timeout was reached"},
        FetchCase{"OversizedBody", "1", "/big/vindra_android.json", false, false, true,
                  "vindra_android.json: Error: response larger than 65536 bytes"},
        FetchCase{"SelfSignedServerIsRefused", "1", "/newer/vindra_android.json", true, false, true,
                  "vindra_android.json: Error: SSL peer certificate or SSH remote key was not OK"},
        FetchCase{"NothingListeningOnTheDefaultPort", "1", "http://127.0.0.1:9/Adc/vindra_android.json", false, false,
                  true, "vindra_android.json: Error: Couldn't connect to server"},
        FetchCase{"ArrayBodyEndsWithAnError", "1", "/array/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        FetchCase{"HtmlBodyEndsWithAnError", "1", "/page/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        FetchCase{"NoVersionCodeEndsWithAnError", "1", "/no-version/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        FetchCase{"NumericVersionCodeCountsAsMissing", "1", "/number-version/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        FetchCase{"OneByteASecondIsCutByTheTimeOut", "1", "/trickle/vindra_android.json", false, false, true,
                  "vindra_android.json: Error: Timeout was reached"},
        FetchCase{"ARedirectLoopIsNotFollowed", "1", "/loop/vindra_android.json", false, false, true,
                  "vindra_android.json: Error: HTTP 302"},
        // The JSON parser takes a NUL for the end of its input: a padded body once passed as whole.
        FetchCase{"NulBytesEndWithAnError", "1", "/nul/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        FetchCase{"TenThousandDeepArraysEndWithAnError", "1", "/deep/vindra_android.json", false, false, false,
                  "vindra_android.json: the response is not an application-information document"},
        // A member of the wrong type is stored empty, as a missing one is.
        FetchCase{"TenThousandDeepObjectsInAMemberStoreItEmpty", "1", "/deep-object/vindra_android.json", false, true,
                  true, "", "update_message"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindra
