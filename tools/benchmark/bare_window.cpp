// The yardstick: the least that a program can do to show a window on a software surface and answer a key.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("BARE_WINDOW", 0, 0, 640, 480, 0);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);

    constexpr SDL_Rect lamp{0, 0, 16, 16};
    Uint8 brightness = 0;
    for (SDL_Event event{}; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_KEYDOWN) {
            brightness ^= 0xFF;
            SDL_FillRect(surface, &lamp, SDL_MapRGB(surface->format, brightness, 0, 0));
            SDL_UpdateWindowSurfaceRects(window, &lamp, 1);
        }
    }
    SDL_Quit();
}
