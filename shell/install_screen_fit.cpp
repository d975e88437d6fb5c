#include "core/book.hpp"
#include "shell/screen_fit_clips.hpp"
#include "shell/screen_fit_frames.hpp"
#include "shell/title_clips.hpp"

namespace selvora {

// The title clips go with the fit: the cover title is the first element it raises.
void install_screen_fit(BookParts& book) {
  book.add_main_part<ScreenFitFrames>(&ScreenFitFrames::declare);
  add_screen_fit_clips(book.behaviours);
  add_title_clips(book.behaviours);
}

}  // namespace selvora
