#pragma once

#include <string>
#include <vector>

namespace selvora {

class Stage;

/// Where play may move next from where it stands, as the book's roads say: scenes and labels of
/// the main timeline, for a device that prepares their art before they are entered. From the home
/// screen: the tree and the two web pages; from a web page: back home and on to the tree; from the
/// tree or its automatic scene: the animal scene of the story step the counter stands on, and the
/// other of the two; from a story scene: where its step's end leads (the tree, a bird scene,
/// home); and home from any scene whose back-home button has been pressed for the road home.
std::vector<std::string> places_ahead(Stage& stage);

}  // namespace selvora
