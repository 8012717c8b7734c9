#pragma once
// The application framework's central class: the form that owns the window, the frame
// loop, the dialogs with their elements, the text tables and the input handling.
//
// Its methods are defined in several files: the headless ones (dialogs, elements, texts,
// dialog-state files, input logic) in framework/, the drawing ones in framework/gl/.

namespace korvex {

class TKVXApplication {
 public:
  // --- text tables, string store, dialogs and elements -------------------------------


  // --- element operations and dialog-state files ---------------------------------------


  // --- life cycle, window and frame loop -----------------------------------------------


  // --- input and message boxes ---------------------------------------------------------


  // --- layout, framework dialogs and options -------------------------------------------


};

}  // namespace korvex
