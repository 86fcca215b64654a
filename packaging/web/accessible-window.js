// The window's accessible objects as elements of the page, for a browser's screen reader: the
// program draws on a canvas, which a screen reader cannot read, and sends the tree of its
// accessible objects here after each change (app/page_accessibility.cpp). Each object becomes a
// real element with its role, name, value and state, placed over what it is in the window and
// never seen: the canvas shows as it is. The page's focus follows the program's and the
// program's the page's; the keys an element gets go on to the canvas, where the program takes
// them as it takes the canvas's own. A screen reader's press of an element presses the object.
"use strict";
var AccessibleWindow = (function () {
  // The element for each kind of object, and its role where the element has none of its own.
  var ROLES = {
    main: "main", dialog: "dialog", alertdialog: "alertdialog", region: "region",
    group: "group", radiogroup: "radiogroup", radio: "radio", checkbox: "checkbox",
    slider: "slider", image: "img", menu: "menu", menuitem: "menuitem"
  };
  // Named by their own text, as a button is.
  var NAMED_BY_TEXT = {button: true, toggle: true, radio: true, checkbox: true, text: true,
                       menuitem: true};
  var PRESSED = {button: true, toggle: true, radio: true, checkbox: true, menuitem: true};

  function AccessibleWindow(container) {
    var self = this;
    this.container = container;
    this.layer = document.createElement("div");
    // Clipped, never scrolled: a box that scrolls would be a stop of the page's own Tab.
    this.layer.setAttribute("style", "position: absolute; left: 0; top: 0; width: 100%; " +
        "height: 100%; overflow: hidden; overflow: clip; opacity: 0; pointer-events: none; " +
        "font: 10px/1.2 sans-serif; white-space: nowrap; -webkit-user-select: none; " +
        "user-select: none;");
    // The descriptions, which the elements name (aria-describedby) and which show nowhere.
    this.descriptions = document.createElement("div");
    this.descriptions.hidden = true;
    container.appendChild(this.layer);
    container.appendChild(this.descriptions);
    this.records = new Map();
    this.module = null;
    this.focus = undefined;
    // Set while the page's focus is moved to follow the program's: not told back.
    this.following = false;

    this.layer.addEventListener("focusin", function (event) {
      var record = self.recordOf(event.target);
      if (!self.following && record && self.module && self.module._si_accessible_focus)
        self.module._si_accessible_focus(record.id);
    });
    this.layer.addEventListener("keydown", function (event) { self.forward(event); }, true);
    this.layer.addEventListener("keyup", function (event) { self.forward(event); }, true);
    // What a touch screen's keyboard or dictation types, without keys of its own: typed into
    // the program as keys.
    this.layer.addEventListener("beforeinput", function (event) {
      event.preventDefault();
      if (event.inputType === "insertText" && event.data) {
        Array.from(event.data).forEach(function (c) { self.press(c, ""); });
      } else if (event.inputType === "deleteContentBackward") {
        self.press("Backspace", "Backspace");
      }
    });
    // The page taking the keys back (from the browser's own controls, another window) with
    // nothing of its own focused: the focus goes to the element of the program's.
    window.addEventListener("focus", function () {
      if (nothingFocused())
        self.follow();
    });
    // So do the keys that come to the page with nothing focused: they are the window's.
    ["keydown", "keyup"].forEach(function (type) {
      document.addEventListener(type, function (event) {
        if (event.target !== document.body && event.target !== document.documentElement)
          return;
        self.follow();
        if (self.layer.contains(document.activeElement))
          self.forward(event);
      }, true);
    });
    // A click on the canvas takes the page's focus there; it goes on to the element of what
    // the program's focus is on.
    container.addEventListener("focusin", function (event) {
      if (event.target === self.canvas())
        self.follow();
    });
  }

  function nothingFocused() {
    var active = document.activeElement;
    return !active || active === document.body || active === document.documentElement;
  }

  AccessibleWindow.prototype.canvas = function () {
    return this.container.querySelector("canvas");
  };

  AccessibleWindow.prototype.recordOf = function (element) {
    for (; element && element !== this.layer; element = element.parentElement) {
      var record = element.accessibleRecord;
      if (record)
        return record;
    }
    return null;
  };

  // A key on an element, sent on to the canvas; the page does nothing more with it (a Tab
  // moves no focus of the page's, a letter types nothing into a field) unless it is a shortcut
  // of the browser's that the program left.
  AccessibleWindow.prototype.forward = function (event) {
    if (event.isComposing || event.key === "Process" || event.key === "Unidentified")
      return;
    var canvas = this.canvas();
    if (!canvas)
      return;
    var copy = new KeyboardEvent(event.type, {
      key: event.key, code: event.code, location: event.location, repeat: event.repeat,
      ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
      metaKey: event.metaKey, bubbles: true, cancelable: true
    });
    var taken = !canvas.dispatchEvent(copy);
    var shortcut = event.ctrlKey || event.metaKey || event.altKey || /^F\d+$/.test(event.key);
    if (taken || !shortcut)
      event.preventDefault();
  };

  AccessibleWindow.prototype.press = function (key, code) {
    var canvas = this.canvas();
    if (!canvas)
      return;
    ["keydown", "keyup"].forEach(function (type) {
      canvas.dispatchEvent(new KeyboardEvent(type, {key: key, code: code, bubbles: true,
                                                    cancelable: true}));
    });
  };

  // The program's objects now: tree is {windows: [node…], focus: id}, each node {id, kind,
  // name, rect: [x, y, width, height], and as it has them description, value, text,
  // selection, focusable, checked, exclusive, disabled, readonly, modal, children}.
  AccessibleWindow.prototype.update = function (tree, module) {
    this.module = module;
    tree = JSON.parse(tree);
    // The canvas is read through the elements: a screen reader would find it a blank field.
    var canvas = this.canvas();
    if (canvas && canvas.getAttribute("aria-hidden") !== "true")
      canvas.setAttribute("aria-hidden", "true");
    // What has gone goes first: the rest then stays in place, and an element moved would lose
    // the focus.
    var kept = new Map();
    (function walk(nodes) {
      nodes.forEach(function (node) {
        kept.set(String(node.id), node.kind);
        walk(node.children || []);
      });
    })(tree.windows || []);
    var self = this;
    this.records.forEach(function (record, id) {
      if (kept.get(id) === record.kind)
        return;
      record.element.remove();
      if (record.description)
        record.description.remove();
      self.records.delete(id);
    });
    this.focus = tree.focus;
    this.place(this.layer, tree.windows || [], [0, 0]);
    // A message box open over its window: the window is neither read nor reached meanwhile, as
    // its keys go to the box.
    var windows = tree.windows || [], blocked = 0;
    windows.forEach(function (node, at) {
      if (node.modal)
        blocked = at;
    });
    windows.forEach(function (node, at) {
      set(this.records.get(String(node.id)).element, "inert", at < blocked ? "" : null);
    }, this);
    this.follow();
  };

  // The page's focus to the element of the program's, where the page's focus is the window's
  // (not elsewhere on the page, not in the browser's own controls).
  AccessibleWindow.prototype.follow = function () {
    var record = this.focus !== undefined ? this.records.get(String(this.focus)) : null;
    var active = document.activeElement;
    if (!record || this.recordOf(active) === record)
      return;
    if (!nothingFocused() && active !== this.canvas() && !this.layer.contains(active))
      return;
    var target = focusTarget(record);
    // A window that keeps the focus itself (the calculator, whose keys take none) is focused
    // as a whole.
    if (target.tabIndex < 0 && target === record.element && !target.hasAttribute("tabindex"))
      target.tabIndex = -1;
    this.following = true;
    try {
      target.focus({preventScroll: true});
    } finally {
      this.following = false;
    }
    if (record.kind === "textbox")
      select(record);
  };

  AccessibleWindow.prototype.place = function (parent, nodes, origin) {
    var at = 0;
    nodes.forEach(function (node) {
      var id = String(node.id);
      var record = this.records.get(id);
      if (!record) {
        record = this.make(node, id);
        this.records.set(id, record);
      }
      var box = node.rect || [origin[0], origin[1], 0, 0];
      this.refresh(record, node, box, origin);
      // Moved only where it is out of place: an element moved loses the focus.
      if (parent.children[at] !== record.element)
        parent.insertBefore(record.element, parent.children[at] || null);
      ++at;
      if (node.kind !== "document")
        this.place(record.element, node.children || [], box);
    }, this);
  };

  AccessibleWindow.prototype.make = function (node, id) {
    var element;
    if (node.kind === "button" || node.kind === "toggle") {
      element = document.createElement("button");
      element.type = "button";
    } else if (node.kind === "textbox") {
      element = document.createElement("input");
      element.type = "text";
      element.autocomplete = "off";
      element.spellcheck = false;
    } else {
      element = document.createElement(node.kind === "region" ? "section" : "div");
    }
    if (ROLES[node.kind])
      element.setAttribute("role", ROLES[node.kind]);
    element.style.position = "absolute";
    element.style.margin = "0";
    element.style.padding = "0";
    element.style.border = "0";
    var record = {id: Number(id), kind: node.kind, element: element, last: {}};
    element.accessibleRecord = record;
    // On what can be pressed alone: a screen reader calls anything inside a listener clickable.
    if (PRESSED[node.kind]) {
      var self = this;
      element.addEventListener("click", function (event) {
        event.preventDefault();
        if (self.module && self.module._si_accessible_press)
          self.module._si_accessible_press(record.id);
      });
    }
    return record;
  };

  function set(element, attribute, value) {
    if (value === null || value === undefined) {
      if (element.hasAttribute(attribute))
        element.removeAttribute(attribute);
    } else if (element.getAttribute(attribute) !== String(value)) {
      element.setAttribute(attribute, String(value));
    }
  }

  // A field's text changed in place, so that a screen reader hears what was typed or taken
  // away rather than the whole text anew. A field without the focus keeps its caret: one that
  // moved would take a screen reader's reading there.
  function setText(input, text, focused) {
    var old = input.value;
    if (old === text)
      return;
    var start = 0, end = 0;
    while (start < old.length && start < text.length && old[start] === text[start])
      ++start;
    while (end < old.length - start && end < text.length - start &&
           old[old.length - 1 - end] === text[text.length - 1 - end])
      ++end;
    input.setRangeText(text.slice(start, text.length - end), start, old.length - end,
                       focused ? "end" : "preserve");
  }

  // The field's selection as the program has it.
  function select(record) {
    var element = record.element, selection = record.selection;
    if (element.selectionStart !== selection[0] || element.selectionEnd !== selection[1])
      element.setSelectionRange(selection[0], selection[1]);
  }

  // Where the page's focus goes for an object: a text read line by line has it on the line
  // being read.
  function focusTarget(record) {
    if (record.kind !== "document")
      return record.element;
    var at = record.selection[0], lines = record.element.children;
    for (var i = 0; i < lines.length; ++i) {
      at -= lines[i].textContent.length + 1;
      if (at < 0)
        return lines[i];
    }
    return lines[lines.length - 1] || record.element;
  }

  AccessibleWindow.prototype.refresh = function (record, node, box, origin) {
    var element = record.element, last = record.last, kind = node.kind;
    var style = element.style;
    var place = [box[0] - origin[0], box[1] - origin[1], box[2], box[3]].join();
    if (last.place !== place) {
      style.left = box[0] - origin[0] + "px";
      style.top = box[1] - origin[1] + "px";
      style.width = box[2] + "px";
      style.height = box[3] + "px";
      last.place = place;
    }
    var name = node.name || "";
    if (NAMED_BY_TEXT[kind] && !(node.children && node.children.length)) {
      if (element.textContent !== name)
        element.textContent = name;
    } else {
      set(element, "aria-label", name || null);
    }
    var description = node.description || "";
    if (description && !record.description) {
      record.description = document.createElement("span");
      record.description.id = "accessible-description-" + record.id;
      this.descriptions.appendChild(record.description);
    }
    if (record.description && record.description.textContent !== description)
      record.description.textContent = description;
    set(element, "aria-describedby", description ? record.description.id : null);

    if (kind === "toggle")
      set(element, "aria-pressed", node.checked ? "true" : "false");
    if (kind === "radio" || kind === "checkbox")
      set(element, "aria-checked", node.checked ? "true" : "false");
    if (kind === "menuitem") {
      // A menu's item that is on or off, alone or as one of its group.
      var checkable = node.checked !== undefined;
      set(element, "role", !checkable ? "menuitem"
                               : node.exclusive ? "menuitemradio" : "menuitemcheckbox");
      set(element, "aria-checked", checkable ? (node.checked ? "true" : "false") : null);
    }
    if (kind === "slider")
      set(element, "aria-valuetext", node.value || null);
    set(element, "aria-disabled", node.disabled ? "true" : null);
    if (kind === "dialog" || kind === "alertdialog")
      set(element, "aria-modal", node.modal ? "true" : null);
    record.selection = node.selection || [0, 0];
    if (kind === "textbox") {
      // Written only when it changes: Firefox takes any write for a change of the field, and
      // tells a screen reader that its caret moved.
      if (element.readOnly !== !!node.readonly)
        element.readOnly = !!node.readonly;
      var focused = document.activeElement === element &&
                    String(this.focus) === String(record.id);
      setText(element, node.text || "", focused);
      if (focused)
        select(record);
    }
    if (kind === "document" && last.text !== node.text) {
      // One paragraph a line, as the window shows them; the focus is on the line being read.
      element.textContent = "";
      (node.text || "").split("\n").forEach(function (line) {
        var paragraph = document.createElement("p");
        paragraph.style.margin = "0";
        paragraph.tabIndex = -1;
        paragraph.textContent = line;
        element.appendChild(paragraph);
      });
      last.text = node.text;
    }
    // Focusable where the object is; a Tab on an element goes to the program, which moves the
    // focus of both.
    var tabIndex = node.focusable ? 0 : -1;
    if (node.focusable || kind === "button" || kind === "toggle" || kind === "textbox") {
      if (element.tabIndex !== tabIndex)
        element.tabIndex = tabIndex;
    } else if (element.hasAttribute("tabindex")) {
      element.removeAttribute("tabindex");
    }
  };

  return AccessibleWindow;
})();
