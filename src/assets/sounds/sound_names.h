/*
 * Wraps each sound's text name in a small compile-time type and gives it a constant in the `sfx`
 * namespace. Each effect is declared once and then listed again in an array, so code can either
 * pick a sound directly or walk through them all. The title music has its constant too but stays
 * outside the array. No samples live here: a constant only carries the text by which an entry is
 * known, and str() hands that text on as a string.
 */
#pragma once
// The names of the sound bank's entries, as code refers to them. A room plays `sfx::uksAvaneb`
// rather than a string, so a misspelt sound does not build; a test checks that this list and
// the bank hold the same names.
#include <string>
#include <string_view>

namespace kh {

// The constructor is explicit, so a bare string literal does not turn into a SoundName by itself;
// code that takes this type has to be given one of the constants or spell the conversion out.
struct SoundName {
    // Not owned: the text must outlive every copy of the object. The constants below point at
    // string literals, which last for the whole run.
    const char* name;
    constexpr explicit SoundName(const char* n) : name(n) {}
    // Builds a new string on each call, so the result stays valid independently of this object.
    // The pointer must not be null.
    std::string str() const { return name; }
    // Compares the characters, not the pointers, because equal literals in different places need
    // not share an address.
    constexpr bool operator==(const SoundName& o) const { return std::string_view(name) == o.name; }
};

namespace sfx {

// The effects, in bank order.
inline constexpr SoundName miner{"miner"};
inline constexpr SoundName chainLopp{"chainLopp"};
inline constexpr SoundName chainSaw{"chainSaw"};
inline constexpr SoundName hamShot3{"hamShot3"};
inline constexpr SoundName hamShot{"hamShot"};
inline constexpr SoundName svaip{"svaip"};
inline constexpr SoundName mcHammer{"mcHammer"};
inline constexpr SoundName spraying{"spraying"};
inline constexpr SoundName wallDown{"wallDown"};
inline constexpr SoundName gunClick{"gunClick"};
inline constexpr SoundName mjau{"mjau"};
inline constexpr SoundName sniper{"sniper"};
inline constexpr SoundName ratchet{"ratchet"};
inline constexpr SoundName lazz{"lazz"};
inline constexpr SoundName reload{"reload"};
inline constexpr SoundName glock{"glock"};
inline constexpr SoundName coin{"coin"};
inline constexpr SoundName drum{"drum"};
inline constexpr SoundName poleb{"poleb"};
inline constexpr SoundName kromps{"kromps"};
inline constexpr SoundName gong{"gong"};
inline constexpr SoundName wDrip2{"wDrip2"};
inline constexpr SoundName wDrip{"wDrip"};
inline constexpr SoundName kraaniK{"kraaniK"};
inline constexpr SoundName hitGround{"hitGround"};
inline constexpr SoundName shotter{"shotter"};
inline constexpr SoundName raiumine{"raiumine"};
inline constexpr SoundName plahvatus{"plahvatus"};
inline constexpr SoundName shatter{"shatter"};
inline constexpr SoundName votiKukub{"votiKukub"};
inline constexpr SoundName sula{"sula"};
inline constexpr SoundName onFire{"onFire"};
inline constexpr SoundName kustuta{"kustuta"};
inline constexpr SoundName voolab{"voolab"};
inline constexpr SoundName lazer{"lazer"};
inline constexpr SoundName magneto{"magneto"};
inline constexpr SoundName loikama{"loikama"};
inline constexpr SoundName popping{"popping"};
inline constexpr SoundName blow{"blow"};
inline constexpr SoundName popz{"popz"};
inline constexpr SoundName vise4{"vise4"};
inline constexpr SoundName beep{"beep"};
inline constexpr SoundName scratch{"scratch"};
inline constexpr SoundName bounce{"bounce"};
inline constexpr SoundName swis{"swis"};
inline constexpr SoundName poss{"poss"};
inline constexpr SoundName negative{"negative"};
inline constexpr SoundName slide{"slide"};
inline constexpr SoundName uksAvaneb{"uksAvaneb"};
inline constexpr SoundName uksKinni{"uksKinni"};
inline constexpr SoundName collectItem{"collectItem"};
inline constexpr SoundName puzzleVahetus{"puzzleVahetus"};
inline constexpr SoundName kirstLahti{"kirstLahti"};
inline constexpr SoundName drill{"drill"};
inline constexpr SoundName cracker{"cracker"};
inline constexpr SoundName together{"together"};
inline constexpr SoundName smash{"smash"};
inline constexpr SoundName selectah{"selectah"};

// Holds copies of the constants above, 58 in all (seven rows of eight, then two). Nothing ties the
// array to the declarations, so a new effect must be added in both places and at the same
// position; one that is only declared still compiles but is missed by any loop over this array.
inline constexpr SoundName kEffects[] = {
    miner,     chainLopp, chainSaw,    hamShot3,      hamShot,    svaip,     mcHammer, spraying,
    wallDown,  gunClick,  mjau,        sniper,        ratchet,    lazz,      reload,   glock,
    coin,      drum,      poleb,       kromps,        gong,       wDrip2,    wDrip,    kraaniK,
    hitGround, shotter,   raiumine,    plahvatus,     shatter,    votiKukub, sula,     onFire,
    kustuta,   voolab,    lazer,       magneto,       loikama,    popping,   blow,     popz,
    vise4,     beep,      scratch,     bounce,        swis,       poss,      negative, slide,
    uksAvaneb, uksKinni,  collectItem, puzzleVahetus, kirstLahti, drill,     cracker,  together,
    smash,     selectah,
};

// The title music, which loops under every screen.
inline constexpr SoundName TitleMusic{"TitleMusic"};

}  // namespace sfx
}  // namespace kh
