#pragma once

class Screens;
struct AppContext;

// Gives every screen its factory; context must outlive screens' use of it.
void RegisterScreens(Screens& screens, AppContext& context);
