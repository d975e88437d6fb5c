/*
 * Lets the shared fields be read and written by name. A constant table pairs each name with a
 * typed pointer to member, and get and set visit that pointer, so one path serves strings,
 * doubles, bools and ints. A field must be listed in the table to be reachable this way.
 */
#include "core/root_state.hpp"

#include <variant>

#include "runtime/assert.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

using Member = std::variant<std::string RootState::*, double RootState::*, bool RootState::*,
                            int RootState::*>;

struct Entry {
  const char* name;
  Member member;
};

// Name and pointer come from one identifier and cannot drift apart: FIELD(spazio) gives "spazio"
// and &RootState::spazio.
#define FIELD(f)      \
  Entry {             \
#f, &RootState::f \
  }
constexpr Entry kFields[] = {
    FIELD(linguaDispositivo),
    FIELD(link_credits),
    FIELD(link_moreapps),
    FIELD(link_exit),
    FIELD(label_exit_schermata_iniziale),
    FIELD(stagefullScreenWidth),
    FIELD(stagefullScreenHeight),
    FIELD(flagAggiustamento),
    FIELD(flagAggiustamentoTablet),
    FIELD(bottoneHomeY),
    FIELD(bottoneHomeYSmartphone),
    FIELD(bottoneMoreAppsY),
    FIELD(creditsYY),
    FIELD(spazio),
    FIELD(titoloY),
    FIELD(screenInches),
    FIELD(audioSfondoOption),
    FIELD(label_prefix),
    FIELD(label_prefix_iphone),
    FIELD(frame_end_livello_game),
    FIELD(movieclip_livello),
    FIELD(flag_doppio_click),
    FIELD(flag_doppio_click2),
    FIELD(count_scossa),
};
#undef FIELD

const Entry* entry(const std::string& name) {
  for (const Entry& e : kFields)
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

std::optional<Value> RootState::get(const std::string& name) const {
  const Entry* e = entry(name);
  if (!e) return std::nullopt;
  return std::visit([this](auto m) { return Value(this->*m); }, e->member);
}

bool RootState::set(const std::string& name, const std::string& text) {
  const Entry* e = entry(name);
  if (!e) return false;
  Value parsed;
  // The current value shows parse_like the type to expect. A failed parse returns before the
  // write, so the field keeps its value.
  if (!parse_like(*get(name), text, parsed)) return false;
  std::visit(
      [&](auto m) {
        using T = std::remove_reference_t<decltype(this->*m)>;
        // The parsed value must hold exactly the field's type, or std::get throws.
        this->*m = std::get<T>(parsed);
      },
      e->member);
  return true;
}

RootState& root_state(Stage& stage) {
  auto* root = dynamic_cast<RootState*>(stage.fields());
  SELVORA_ASSERT(root);  // the book's stages are made with its root state
  return *root;
}

}  // namespace selvora
