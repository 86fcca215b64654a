// The web page the program runs in: what it shows besides the window. Texts are UTF-8.
#pragma once

// The page's title and language (a BCP 47 tag such as "ru" or "en").
void SetPageTitle(const char* title);
void SetPageLanguage(const char* language);

// Puts the text into the page's live region, which a browser's screen reader reads out.
void AnnounceInPage(const char* text);

// The student has chosen another language: the page opens again in it.
void OpenPageInLanguage(const char* language);

// The window has closed: the page says so in place of it.
void ShowWindowClosedInPage();
