#ifndef TEXTVOICECLEANUP_H
#define TEXTVOICECLEANUP_H

// The clean-ups of a text or a voice being deleted: each command, additional display, frame and
// particle layer that names it lets go of it (-1), each as an undoable edit of the record that
// holds it, pushed in the walk's order into the caller's transaction. logName names the
// clean-up in the warnings about placed objects whose object is gone, which are passed over.
namespace TextVoiceCleanup {

// Message-show and scroll-message-show commands and additional displays.
void removeText(int textId, const char *logName);
// Animation frames and particle layers, then sound-play commands.
void removeVoice(int voiceId, const char *logName);

} // namespace TextVoiceCleanup

#endif // TEXTVOICECLEANUP_H
