// The lobby reply's checks and the record transport's pieces, without a server.
#include <gtest/gtest.h>

#include "net/lobbyreply.h"
#include "net/lobbytransport.h"

namespace {

using namespace NetzInterface;

// Each row's reply runs through normalisereply first and takecheckid second, so the expected
// result is that of both together.
struct CheckCase {
  const char* name;
  std::string reply;
  int32_t checkid;
  bool accepted;
  std::string rest;  // the reply after the check, when accepted
};

TEST(LobbyReply, CheckIdTable) {
  // Two servers on two lines, with no id and no closing "#". Normalising has to turn the line
  // break into "#", add the last "#" and let the list pass for id 1; asked with id 2, the same
  // text is refused.
  const std::string plain = "127.0.0.1:2345|3|9|60|Erster\n127.0.0.2|0|9|80|Zweiter";
  // The length of the id counts as well as its value: "0005" passes for 5 and eight digits pass,
  // but nine are refused even where they spell the wanted number.
  const CheckCase cases[] = {
      {"plain server list normalised", plain, 1, true, "127.0.0.1:2345|3|9|60|Erster#127.0.0.2|0|9|80|Zweiter#"},
      {"the same file asked with another id", plain, 2, false, ""},
      {"state answer", "5|OK", 5, true, "OK"},
      {"long notice behind a two-digit id", "12|Willkommen auf dem Server", 12, true, "Willkommen auf dem Server"},
      {"leading zeros", "0005|OK", 5, true, "OK"},
      {"eight digits", "12345678|x", 12345678, true, "x"},
      {"bar after the ninth character", "000000005|OK", 5, false, ""},
      {"nine digits spelling the id", "123456789|x", 123456789, false, ""},
      {"a lone id", "5", 5, true, ""},
      {"a lone id of nine characters", "000000005", 5, false, ""},
      {"a wrong id", "6|OK", 5, false, ""},
      {"no id before the bar", "|OK", 5, false, ""},
      {"letters before the bar", "5a|OK", 5, false, ""},
      {"a signed id", "-5|OK", -5, false, ""},
      {"short reply is not normalised", "OK OK", 1, false, ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // takecheckid cuts the id and its bar off reply in place: "5|OK" leaves "OK".
    std::string reply = HTTPServer::normalisereply(c.reply), read;
    EXPECT_EQ(HTTPServer::takecheckid(reply, c.checkid, read), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(reply, c.rest);
    }
  }
}

TEST(LobbyReply, ListRepliesAreNotNormalisedAgain) {
  // A reply that already carries its id, or ends with "#", stays as it is.
  for (const std::string r : {"1|a|0|0|0|long enough name|x", "abcdefghijklmnopqrstuvwxyz#"})
    EXPECT_EQ(HTTPServer::normalisereply(r), r);
}

TEST(LobbyReply, OwnAddressTable) {
  const std::pair<std::string, bool> cases[] = {
      {"192.168.178.20", true}, {"1.2.3.4", true},         {" 10.0.0.1\r\n", true}, {"1.2.3", false},
      {"127.0.0.1abc", false},  {"10.0.0.\xE4", false},    {"1..2", false},         {"12345678901234567890.1.2.3", false},
      {"....", false},          {std::string(33, '1'), false}};
  for (const auto& [answer, taken] : cases) EXPECT_EQ(HTTPServer::ownipfrom(answer), taken ? answer : "") << answer;
}

TEST(LobbyTransport, UrlToCommandRecord) {
  // One record serves all the calls, so each conversion must also clear what the one before it
  // set.
  tNetMsg m;
  ASSERT_TRUE(querytomsg("http://relay.example:2345/x?action=get_state&PARAM1=7&LOCAL=2", false, "", m));
  EXPECT_EQ(m.subkind, 5);
  EXPECT_EQ(m.payload, "7");
  EXPECT_EQ(m.bytesA[3], 2);
  EXPECT_TRUE(m.good());
  // Without PARAM1 the payload here is the host, cut free of scheme, port and path.
  ASSERT_TRUE(querytomsg("http://relay.example:2345/x?action=get_state", true, "", m));
  EXPECT_EQ(m.payload, "relay.example");
  ASSERT_TRUE(querytomsg("h?ACTION=GET_GAMELIST&PARAM1=3", false, "Anna", m));
  EXPECT_EQ(m.subkind, 3);
  EXPECT_EQ(m.payload, "3!Anna");
  ASSERT_TRUE(querytomsg("h?ACTION=GET_STATE2&LOCAL=12", false, "", m));
  EXPECT_EQ(m.subkind, 12);
  EXPECT_EQ(m.bytesA[3], 0);  // not a single digit
  // An unknown action still converts, with subkind 0. ACTION and five more make six pairs, the
  // most a query may have; the GET_STATE below has seven and is refused.
  ASSERT_TRUE(querytomsg("h?ACTION=HELLO&a=1&b=2&c=3&d=4&e=5", false, "", m));
  EXPECT_EQ(m.subkind, 0);
  EXPECT_FALSE(querytomsg("h?ACTION=GET_STATE&a=1&b=2&c=3&d=4&e=5&f=6", false, "", m));
}

TEST(LobbyTransport, SplitAndFind) {
  std::string t = "a|b";
  EXPECT_EQ(splitnext('|', t), "a");
  EXPECT_EQ(t, "b");
  EXPECT_EQ(splitnext('|', t), "b");
  EXPECT_EQ(t, "");
  // The key matches in either case and the first match wins, so "schaf" hides "zwei".
  EXPECT_EQ(findparam("IDF", {"x=1", "idf=schaf", "IDF=zwei"}), "schaf");
  EXPECT_EQ(findparam("idf", {"idf"}), "");
  EXPECT_EQ(findparam("g", {"a=", "b=", "c=", "d=", "e=", "f=", "g=7"}), "");  // only six pairs count
}

tNetMsg line(const std::string& payload, const std::string& tag, int32_t value1) {
  tNetMsg m;
  initmsg(m);
  m.kind = kLobby;
  m.payload = payload;
  m.tag = tag;
  m.value1 = value1;
  return m;
}

// The check id travels only in this closing record's subkind, yet replytext puts it in front of
// the lines.
tNetMsg endof(int8_t checkid) {
  tNetMsg m = line("END", "", 0);
  m.subkind = checkid;
  return m;
}

TEST(LobbyTransport, LineRecordsJoined) {
  TLineReply alone;
  alone.take(endof(4));
  EXPECT_EQ(alone.replytext(), "4|");

  TLineReply r;
  // With value1 65 the tag is joined to the payload; with 64, as in the next record, it is left
  // out.
  r.take(line("Raum|1|0|0|", "Beschreibung", 65));
  r.take(line("OK", "ignored", 64));
  r.take(endof(2));
  r.take(line("after the end", "", 0));
  EXPECT_TRUE(r.ended());
  EXPECT_EQ(r.replytext(), "2|Raum|1|0|0|Beschreibung#OK");
}

TEST(LobbyTransport, LineCapKeepsTheFirstLines) {
  std::string stream, pending;
  for (int i = 0; i < 150; ++i) stream += encodemsg(line(std::to_string(i), "", 0));
  // The end record comes after the cap is reached and must still be taken, or the reply would
  // never end.
  stream += encodemsg(endof(3));
  TLineReply r;
  // In uneven pieces, as a socket delivers them.
  for (size_t at = 0; at < stream.size(); at += 100)
    ASSERT_TRUE(r.takebytes(pending, stream.data() + at, std::min<size_t>(100, stream.size() - at)));
  EXPECT_TRUE(r.ended());
  EXPECT_EQ(r.count(), TLineReply::maxlines);
  // Lines count from 0, so a last line "100" means 101 were kept and the other 49 dropped.
  EXPECT_EQ(r.replytext().substr(r.replytext().size() - 4), "#100");
  EXPECT_LT(pending.size(), msgbytes);
}

TEST(LobbyTransport, DamagedRecordStopsTheStream) {
  std::string pending, bad = encodemsg(line("x", "", 0));
  // The record keeps its full length, so the refusal comes from the changed byte and not from
  // waiting for more.
  bad[0] = 'Q';
  TLineReply r;
  EXPECT_FALSE(r.takebytes(pending, bad.data(), bad.size()));
}

}  // namespace
