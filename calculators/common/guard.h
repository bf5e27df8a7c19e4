#pragma once
// The top-level guard around every event handler: an error that the handler
// does not catch ends it at the failing step and is shown in the application
// error box; the program then waits for the next event.

#include "calculators/common/messages.h"

#include <exception>
#include <functional>
#include <utility>

namespace kestrane {

template <class Handler>
void RunGuarded(Handler&& handler)
{
    try {
        std::invoke(std::forward<Handler>(handler));
    } catch (const std::exception& e) {
        ShowApplicationError(e.what());
    }
}

// A slot for connect() that runs the object's handler under the guard:
//   connect(button, &QPushButton::clicked, this, Guarded(this, &TFormOddsConv::BitBtnConvClick));
template <class Object, class Owner>
auto Guarded(Object* object, void (Owner::*handler)())
{
    return [object, handler] { RunGuarded([&] { (object->*handler)(); }); };
}

} // namespace kestrane
