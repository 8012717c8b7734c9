#pragma once
// The calls of the life cycle into units this build does not have: each is a placeholder
// that does nothing until its unit arrives.

namespace korvex::neighbours {

// Shell: the caption scale of the application's standard message dialogs, fitted once at
// the end of the start-up (the shell has no title fitting yet).
void fitdialogtitles();

}  // namespace korvex::neighbours
