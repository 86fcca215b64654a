// The program's accessible objects as elements of its web page, which a browser's screen reader
// finds as it finds any page's: Qt 6.4's platform for the browser has no bridge to screen
// readers, and this is one. Every window's tree of accessible objects is walked afresh after
// each change that Qt or the program tells, and the page keeps a hidden element for each object
// (packaging/web/accessible-window.js): its role, name, value and state, and the focus, which
// moves together both ways. Keys on an element reach the program as they reach its canvas.
#pragma once

// Keeps the page's elements in step with the program from now on; once, after the application.
void MirrorAccessibilityInPage();

// The program has told its screen reader something (or shown an object) that no accessible
// event of Qt's carries: the page's elements are brought up to date.
void TellPageMirror();
