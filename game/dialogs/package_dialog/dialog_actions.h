#pragma once
// The package dialogs' actions. The rating and letter actions report the parent's answer,
// write the "Rate_click" marker and close the dialog. In the parent corner (behind the
// parental gate already) they open the store page or the mail at once; anywhere else the gate
// opens after the dialog has closed, and only a solved gate opens the link.
namespace wy::game {

// Closes the open package dialog; closing the rate-us dialog reports "_close".
void scr_close_dlg();
// The rating action: the store page.
void scr_rate_us();
// The letter action: a mail to the game's makers.
void scr_send_mail();

}  // namespace wy::game
