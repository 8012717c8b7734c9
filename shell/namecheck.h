#pragma once
// Is a first name a woman's? Computer players get a voice of their name's group, and the
// player's own default voice follows the name typed on the general page.
//
// A name is female by its ending (A, Y, IE, INE, IKE, ICE, ETTE, INDE, ELLE) or when the list
// "namecheck.txt" names it: the user folder's copy, made from the data folder's "help/"
// when missing. The list holds names each followed by "#"; text after the last "#" is no
// entry; letter case does not count. A missing or unreadable list is an empty list.
#include <string>

namespace Unit1 {

// The list file of the user folder.
std::string namecheckfile();
// One part of a name (no "-"); true when female.
bool namecheck(const std::string& part);
// The whole name: female when any of its "-"-separated parts is.
bool checkmaedel(const std::string& name);

}  // namespace Unit1
