#pragma once
// The speaking tools: a seat says a phrase (its recording queued in the sound container)
// and the text shows in the seat's speech bubble. Phrases become file names of the seat's
// voice folder by fixed naming rules.
//
// Phrases, keys and shown texts are cp1252 program text; the paths returned are the file
// system's (UTF-8).
#include <string>

namespace gtool {

// The data folder's sound folder, ending in '/'.
std::string soundfolder();

// The file-name form of a phrase: marks dropped, blanks to "_", umlauts spelled out.
std::string foldname(const std::string& name, bool dropmarks, bool strict);

// The folder number whose phrase files a voice uses (3 shares 2, 6 shares 5), and the one
// of a seat (its voice; 0 there means the voice of the seat's own number).
int voicefolder(int voice);
int seatvoicefolder(int seat);

// The file of a key in a voice folder, trying "key.wav", the key without its edge "_",
// "ss" for "ß", "_key.wav" and "key_.wav"; the first form when none exists.
std::string voicefileinfolder(const std::string& key, int folder);
std::string voicefile(const std::string& key, int seat);
// The phrase file of a phrase: its key plain, without marks, then in the strict form.
std::string voicepath(const std::string& phrase, int seat);
std::string voicepathforvoice(const std::string& phrase, int voice);

// The seat says a phrase. code: 1 the phrase's own recording, 4 word by word, 10..99 an
// entry of the seat's voice table for that code ("%" in it stands for the phrase), 100 a
// solo name, 101 a contract's name in parts; other codes are shown only. keep: the
// bubble stays until replaced.
void speak(const std::string& phrase, int seat, int code, bool keep);

// The ways of queueing a phrase in parts (used by speak). `text` goes with the first part
// the queue accepts. speakentry returns the entry with the phrase put in for "%".
std::string speakentry(const std::string& entry, const std::string& phrase, const std::string& path,
                       const std::string& entrypath, int code, int seat, std::string& text);
void speakwords(const std::string& phrase, int seat, std::string& text);
void speakparts(const std::string& key, int seat, std::string& text);

}  // namespace gtool
