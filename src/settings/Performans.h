// Seven on/off switches for scene content: the traffic system, trees, tables, traffic signs, cones,
// street lamps and the frames-per-second counter, each saved in its own key (1 on, 0 off). The buttons
// only record the choice and switch the panel's icons; the content follows the saved choices when a
// scene holding this component next starts. That start also caps the frame rate.
#pragma once

#include <array>
#include <string_view>

#include "core/ComponentClass.h"

namespace cd {

class Performans : public Component {
  public:
    static constexpr int kRows = 7;
    /// Per row, in the order of the table in Performans.cpp: the content group and its two icons.
    std::array<SceneObject, kRows> Icerik, AcikIkon, KapaliIkon;

    static void Describe(ClassBuilder<Performans>& c);

    /// Caps the frame rate at 150, then shows or hides each row's content as its key says; a key
    /// other than 0 or 1 leaves that row's three objects as the scene set them.
    void Start() override;

    /// Writes the row's key and switches its icons; the content waits for the next scene start.
    void Switch(int row, bool on);
};

}  // namespace cd
