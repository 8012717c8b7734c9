// The message-box table "messages.txt".
#include "fuzz/targets/texttable.h"

std::vector<fuzz::Seed> fuzz::seeds() { return datafiles("local", "messages.txt"); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& app = fuzz::app();
  fuzz::usertable("messages.txt", data, size);
  for (int32_t column : {1, 2}) {
    app.setlanguage("Deutsch", column);
    app.loadmessages();
    // A count outside the table must stop here, before the loop uses it as an index.
    if (app.messagecount < 0 || app.messagecount > korvex::kMaxMessages) __builtin_trap();
    for (int i = 0; i < app.messagecount; ++i) {
      korvex::TKVXMessage m;
      // The lookup goes by id, not by position, so the lengths checked are those of the message
      // handed out, not of the stored entry.
      app.getmessage(app.messages[static_cast<size_t>(i)].id, m);
      if (m.title.size() > korvex::kMessageTitleLength || m.text.size() > korvex::kMessageTextLength) __builtin_trap();
    }
  }
  return 0;
}
