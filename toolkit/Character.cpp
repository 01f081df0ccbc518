/*
 * Looks up a speaking character's portraits and dialogue box.
 */
#include "toolkit/Character.h"

#include "toolkit/SayDialog.h"

namespace toolkit {

const Character::Portrait* Character::FindPortrait(std::string_view name) const {
    for (auto& p : portraits)
        if (p.name == name)
            return &p;
    return nullptr;
}

std::shared_ptr<engine::Sprite> Character::DefaultPortrait() const {
    // A portrait can hold an empty sprite, so a null result does not prove that the list is empty.
    return portraits.empty() ? nullptr : portraits.front().sprite;
}

SayDialog* Character::SetSayDialog(const engine::Services& services) {
    return Resolve(sayDialog, services);
}

}  // namespace toolkit
