/*
 * Keeps a set of fixed string identifiers in a class that has only static members, so they are
 * read through the class name without creating an object. Each named constant is a compile-time
 * view of a string literal, and the array at the end gathers the same values for code that has to
 * walk through them. The array is const but not constexpr, so it takes its contents from one
 * definition outside the class. A change to the constants therefore has to be carried over to that
 * definition too.
 */
#pragma once

#include <array>
#include <string_view>

/// The game service's identifiers of the game's achievements, issued for the game's account.
class GPGSIds {
  public:
    // The view refers to a literal that lives as long as the program, so it may be stored or
    // copied freely. Static constexpr members are implicitly inline, which lets many source files
    // include them without duplicate definitions.
    static constexpr std::string_view achievement_teamwork = "CgkINBnQNxqsHJxvkk";
    static constexpr std::string_view achievement_i_believe_in_ghosts = "CgkIEmfRqqxyDDtGjX";
    static constexpr std::string_view achievement_ignore = "CgkIXGhGbmutEqhdMo";
    static constexpr std::string_view achievement_tantrum = "CgkIwgENZCDkNRXoZV";
    static constexpr std::string_view achievement_say_whos_calling = "CgkIJeNBvPvebCSzDD";
    static constexpr std::string_view achievement_i_dont_believe_in_ghosts = "CgkIpNJJHrbtyOJyDc";
    // The chapters are not declared in number order: counting from 0, chapter 2 is entry 6,
    // chapter 3 entry 18 and chapter 1 entry 29. A position in All therefore cannot be worked out
    // from a chapter number.
    static constexpr std::string_view achievement_finish_chapter_2 = "CgkIooLuYUEtCMpGjA";
    static constexpr std::string_view achievement_claim = "CgkIcuwhOsyVydMQmL";
    static constexpr std::string_view achievement_convince_him = "CgkIIjqTivJtfBXzcP";
    static constexpr std::string_view achievement_last_kiss = "CgkIBdZkjWbeJcOrNu";
    static constexpr std::string_view achievement_tell_about_adriana = "CgkIxHtkRXjhIpykPG";
    static constexpr std::string_view achievement_answer = "CgkIvkAfPMriJQidiG";
    static constexpr std::string_view achievement_to_be_nice = "CgkIZQGEpXYZVfgzAz";
    static constexpr std::string_view achievement_change_topic = "CgkIzrSbQFvVanURLJ";
    static constexpr std::string_view achievement_do_not_support = "CgkIaZinmnHAqYdsvz";
    static constexpr std::string_view achievement_be_jealous = "CgkIHKUbyTknlePpnw";
    static constexpr std::string_view achievement_end_up = "CgkIPpYJVgquzmpbuM";
    static constexpr std::string_view achievement_get_angry = "CgkIvsXsNZbQCtgboC";
    static constexpr std::string_view achievement_finish_chapter_3 = "CgkIlKeQapILeAfffL";
    static constexpr std::string_view achievement_stay = "CgkIxpBxVaShKcONSi";
    static constexpr std::string_view achievement_ask_more_about_it = "CgkIrJcajwUOCLsWzC";
    static constexpr std::string_view achievement_go_away = "CgkIblLUgVTyRUZEBE";
    static constexpr std::string_view achievement_hit = "CgkIkcdunMhiCExbSk";
    static constexpr std::string_view achievement_today_is_the_day = "CgkIhqRpiMCqaBNmHV";
    static constexpr std::string_view achievement_guitar = "CgkIFMLcahwfjHaESK";
    static constexpr std::string_view achievement_answer_call = "CgkIvXHYdaKQnyFiaq";
    static constexpr std::string_view achievement_joke_with_her = "CgkItwrXNzyEPdsszu";
    static constexpr std::string_view achievement_gift = "CgkIpioXDfBUsUDJgZ";
    static constexpr std::string_view achievement_drum = "CgkIPiNecEuIwAvVzQ";
    static constexpr std::string_view achievement_finish_chapter_1 = "CgkIZRfpSHSUcltYmw";
    // This is entry 30, the last of 31. Adding a constant means raising the array size as well:
    // too small a size rejects the extra initialiser, while too large a one leaves empty views at
    // the end.
    static constexpr std::string_view achievement_secret = "CgkImtuyQupDHqcbur";

    /// Every identifier above, in declaration order.
    static const std::array<std::string_view, 31> All;
};
