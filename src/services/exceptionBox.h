#pragma once

#include <exception>
#include <utility>

// The box for an exception that reached an event handler: its text, under the
// program's name. Handlers catch here so that no exception leaves them.
void ShowExceptionBox(const std::exception& error);
void ShowUnknownExceptionBox();

// Runs a handler's body; an exception it throws is shown in the box instead.
template <typename Action>
void RunGuarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        ShowExceptionBox(error);
    } catch (...) {
        ShowUnknownExceptionBox();
    }
}
