/*
 * Builds one self-contained HTML page around a finished SVG map by joining fixed text blocks with
 * a few generated parts. htmlPage lays down head, title, style, body, map, panel and script in
 * that order, and small helpers return the markup of the panel's controls. The parts meet through
 * names: the ids, data attributes and class names written here or carried by the SVG are what the
 * style and the script look up, so a name changed in one place must change in the others. Which
 * marks are hidden is kept as classes on the body, not in the drawing.
 */
#include "kavmap/html_page.h"

#include <string_view>

#include "format/scenery_format.h"

#include "run/builtin_tables.h"

#include "kavmap/svg_text.h"

namespace kav {
namespace {

// Nothing may come from outside the page: no file, font, script or address.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:">
<link rel="icon" href="data:,">
)";

// Closes the head that kHead opens, so whatever belongs in the head must be added before it. The
// script switches the state classes: zoomed, file-... and hide-... on the body, dragging on the
// view, selected on a mark. The file rules and the hide rules both work by display: none, so a
// mark shows when neither kind hides it: with file-earlier set, an added mark stays hidden even
// though its check box is ticked. The axes are hidden once the view has moved, and the panel's
// view text gives the current range instead.
constexpr std::string_view kStyle = R"(<style>
body { margin: 0; font: 13px sans-serif; color: #222; background: #fbfaf4; }
#page { display: flex; flex-wrap: wrap; align-items: flex-start; }
#map svg { display: block; }
#view { cursor: grab; user-select: none; -webkit-user-select: none; }
#view.dragging { cursor: grabbing; }
#panel { width: 420px; padding: 8px 12px; }
#panel fieldset { border: 1px solid #ccc; margin: 0 0 8px; }
#panel label { display: inline-block; margin-right: 10px; white-space: nowrap; }
pre { background: #fff; border: 1px solid #ccc; padding: 6px; margin: 4px 0 8px;
      white-space: pre-wrap; font: 12px monospace; min-height: 1.2em; }
#info-title { font-weight: bold; min-height: 1.2em; }
[data-object] { cursor: pointer; }
.selected > circle, .selected > rect, .selected > polygon { stroke: #d0006f; stroke-width: 3; }
.zoomed .axes { visibility: hidden; }
.file-earlier .added, .file-later .deleted { display: none; }
.file-earlier .deleted { opacity: 1; }
.hide-k1 .k1, .hide-k2 .k2, .hide-k3 .k3, .hide-k4 .k4, .hide-k5 .k5, .hide-k6 .k6,
.hide-k7 .k7, .hide-k8 .k8, .hide-k9 .k9, .hide-unchanged .unchanged,
.hide-changed .changed, .hide-added .added, .hide-deleted .deleted { display: none; }
</style>
</head>
)";

// Reads the objects from the SVG itself: its data-object, data-earlier and
// data-earlier-line attributes and the <title> of each mark. Shows text with
// textContent only, so a file's bytes never become markup.
constexpr std::string_view kScript = R"(<script>
(function () {
  'use strict';
  var view = document.getElementById('view');
  // Where the view is on the screen: the map area's ground (the view's own
  // box takes in what it holds beyond its edges).
  var area = document.getElementById('area');
  var home = view.getAttribute('viewBox').split(' ').map(Number);
  var box = home.slice();
  var midEast = Number(view.dataset.midEast), midNorth = Number(view.dataset.midNorth);
  var scale = Number(view.dataset.scale);
  var centreX = home[0] + home[2] / 2, centreY = home[1] + home[3] / 2;
  var changeMap = document.body.dataset.changeMap === 'yes';
  var actions = {2: 'poly', 3: 'river', 4: 'road', 5: 'line', 6: 'runway', 9: 'building'};
  var viewText = document.getElementById('view-text');

  function eastAt(x) { return midEast + (x - centreX) / scale; }
  function northAt(y) { return midNorth - (y - centreY) / scale; }
  function draw() {
    view.setAttribute('viewBox', box.join(' '));
    var moved = box.some(function (v, i) { return Math.abs(v - home[i]) > 1e-9; });
    document.body.classList.toggle('zoomed', moved);
    viewText.textContent = 'east ' + eastAt(box[0]).toFixed(4) + ' to ' +
        eastAt(box[0] + box[2]).toFixed(4) + ', north ' + northAt(box[1] + box[3]).toFixed(4) +
        ' to ' + northAt(box[1]).toFixed(4);
  }
  // Zooms by `factor` (below 1: in) keeping the view point (x, y) in place.
  function zoom(factor, x, y) {
    var width = Math.min(Math.max(box[2] * factor, home[2] / 1000), home[2] * 20);
    factor = width / box[2];
    box = [x - (x - box[0]) * factor, y - (y - box[1]) * factor, width, box[3] * factor];
    draw();
  }
  function pan(dx, dy) { box[0] += dx; box[1] += dy; draw(); }
  function reset() { box = home.slice(); draw(); }
  function viewPoint(clientX, clientY) {
    var r = area.getBoundingClientRect();
    return [box[0] + (clientX - r.left) / r.width * box[2],
            box[1] + (clientY - r.top) / r.height * box[3]];
  }

  view.addEventListener('wheel', function (e) {
    e.preventDefault();
    var p = viewPoint(e.clientX, e.clientY);
    zoom(e.deltaY < 0 ? 1 / 1.25 : 1.25, p[0], p[1]);
  }, {passive: false});
  // The click that ends a drag, if the browser sends one, selects nothing;
  // any press after it starts afresh.
  var drag = null, dragged = false;
  window.addEventListener('click', function (e) {
    if (dragged) e.stopPropagation();
    dragged = false;
  }, true);
  window.addEventListener('pointerdown', function () { dragged = false; }, true);
  view.addEventListener('pointerdown', function (e) {
    if (e.button !== 0) return;
    drag = {x: e.clientX, y: e.clientY, box: box.slice(), moved: false};
  });
  window.addEventListener('pointermove', function (e) {
    if (!drag) return;
    var r = area.getBoundingClientRect();
    var dx = e.clientX - drag.x, dy = e.clientY - drag.y;
    if (!drag.moved && Math.abs(dx) + Math.abs(dy) < 4) return;
    drag.moved = true;
    view.classList.add('dragging');
    box[0] = drag.box[0] - dx / r.width * box[2];
    box[1] = drag.box[1] - dy / r.height * box[3];
    draw();
  });
  window.addEventListener('pointerup', function () {
    dragged = drag !== null && drag.moved;
    drag = null;
    view.classList.remove('dragging');
  });
  // The browser may take the pointer for a drag of its own: the pan ends.
  window.addEventListener('pointercancel', function () {
    drag = null;
    view.classList.remove('dragging');
  });
  view.addEventListener('dragstart', function (e) { e.preventDefault(); });
  document.addEventListener('keydown', function (e) {
    // The arrow keys still move between the radio buttons of the file switch.
    if (e.target && e.target.type === 'radio' && e.key.indexOf('Arrow') === 0) return;
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    var step = box[2] / 10;
    var keys = {
      '+': function () { zoom(1 / 1.25, box[0] + box[2] / 2, box[1] + box[3] / 2); },
      '=': function () { zoom(1 / 1.25, box[0] + box[2] / 2, box[1] + box[3] / 2); },
      '-': function () { zoom(1.25, box[0] + box[2] / 2, box[1] + box[3] / 2); },
      '0': reset,
      'ArrowLeft': function () { pan(-step, 0); },
      'ArrowRight': function () { pan(step, 0); },
      'ArrowUp': function () { pan(0, -step); },
      'ArrowDown': function () { pan(0, step); }
    };
    if (keys[e.key]) { e.preventDefault(); keys[e.key](); }
  });
  document.getElementById('reset').addEventListener('click', reset);

  // The object panel.
  var selected = null;
  function linesFor(k, n) {
    var lines = [];
    if (actions[k]) lines.push('#,' + n, actions[k]);
    lines.push('delete,' + k + ',' + n, 'export,object.obj,' + k + ',' + n);
    return lines.join('\n');
  }
  function show(g) {
    var title = g.querySelector('title').textContent.split('\n');
    var later = g.dataset.object.split('.');
    var mark = g.dataset.mark || '';
    var earlier = mark === 'deleted' ? g.dataset.object : (g.dataset.earlier || '');
    var text = title[0];
    var listing = title[1] || '';
    var file = document.body.dataset.file || 'both';
    if (changeMap) {
      if (mark === 'deleted') {
        text += ' (' + earlier + ' in the earlier file, not in the later)';
      } else {
        text += ' (' + g.dataset.object + ' in the later file, ' +
            (earlier ? earlier + ' in the earlier' : 'not in the earlier') + ')';
      }
      if (file === 'earlier' && g.dataset.earlierLine) listing = g.dataset.earlierLine;
    }
    document.getElementById('info-title').textContent = text;
    document.getElementById('listing').textContent = listing;
    var address = changeMap ? earlier : g.dataset.object;
    document.getElementById('lines').textContent = address
        ? linesFor(Number(later[0]), Number(address.split('.')[1]))
        : '(added by the job: the input holds no such object to address)';
  }
  var marks = document.querySelectorAll('[data-object]');
  for (var i = 0; i < marks.length; ++i) {
    marks[i].addEventListener('mouseenter', function (e) {
      if (!selected) show(e.currentTarget);
    });
    marks[i].addEventListener('click', function (e) {
      if (selected) selected.classList.remove('selected');
      selected = e.currentTarget;
      selected.classList.add('selected');
      show(selected);
      e.stopPropagation();
    });
  }
  view.addEventListener('click', function () {
    if (selected) selected.classList.remove('selected');
    selected = null;
  });

  // Check boxes and the file switch set classes on the body.
  var boxes = document.querySelectorAll('input[data-hide]');
  for (var j = 0; j < boxes.length; ++j) {
    boxes[j].addEventListener('change', function (e) {
      document.body.classList.toggle('hide-' + e.target.dataset.hide, !e.target.checked);
    });
  }
  var files = document.querySelectorAll('input[name=file]');
  for (var f = 0; f < files.length; ++f) {
    files[f].addEventListener('change', function (e) {
      document.body.classList.remove('file-earlier', 'file-later');
      if (e.target.value !== 'both') document.body.classList.add('file-' + e.target.value);
      document.body.dataset.file = e.target.value;
      if (selected) show(selected);
    });
  }
  draw();
})();
</script>
)";

// One ticked check box whose data-hide value names a CSS class. When it is unticked, the script
// puts "hide-" plus that value on the body, so "k4" gives hide-k4 and the style then hides the
// marks of class k4. All boxes start ticked because the body starts with no hide class. The label
// is escaped but `hide` goes into the attribute as it is, so it must be a plain class name.
std::string checkBox(const std::string& hide, const std::string& text) {
  return "<label><input type=\"checkbox\" checked data-hide=\"" + hide + "\"> " + xmlText(text) +
         "</label>\n";
}

// One button of the file switch. The shared name "file" makes the buttons exclude one another and
// is also how the script finds them. The value "both" sets no class on the body, and another value
// gives "file-" plus itself, which needs a rule in the style. `value` and `text` are written
// unescaped, so callers pass plain literals.
std::string radio(const char* value, const char* text, bool checked) {
  return std::string("<label><input type=\"radio\" name=\"file\" value=\"") + value + "\"" +
         (checked ? " checked" : "") + "> " + text + "</label>\n";
}

// The column beside the map. The script fetches reset, view-text, info-title, listing and lines by
// id without checking for null, so all five must be present for both kinds of page; a missing
// reset button, for example, would throw and leave the objects and check boxes without handlers.
// The before/after controls are optional, since the script finds those by selector and loops over
// what it gets.
std::string panel(bool changeMap) {
  std::string out =
      "<div id=\"panel\">\n<p><button id=\"reset\" type=\"button\">Reset view"
      "</button> <span id=\"view-text\"></span></p>\n"
      "<p>Wheel or + and - to zoom, drag or the arrow keys to pan, 0 to reset. "
      "Hover or click an object.</p>\n<fieldset><legend>Classes</legend>\n";
  for (int k = 1; k <= kClassCount; ++k) {
    // Class numbers run from 1 to kClassCount, and each becomes the name "k" plus the number. The
    // style spells out its hide rules for k1 to k9, so a number above 9 would need a selector of
    // its own there before its box had any effect.
    out += checkBox("k" + std::to_string(k), foldBlanks(builtinClassName(k)));
  }
  out += "</fieldset>\n";
  if (changeMap) {
    out += "<fieldset><legend>Changes</legend>\n";
    // Each word serves as the visible label and as the CSS class to hide. The style has a rule for
    // each one, and the script also compares a mark's data-mark with "deleted", so these words
    // cannot be renamed here alone.
    for (const char* mark : {"unchanged", "changed", "added", "deleted"}) {
      out += checkBox(mark, mark);
    }
    // "both" is the ticked button because the script also falls back to "both" while the body has
    // no data-file attribute, which it first gets when the switch is used.
    out += "</fieldset>\n<fieldset><legend>Show</legend>\n" +
           radio("both", "both files, marked", true) + radio("earlier", "the earlier file", false) +
           radio("later", "the later file", false) + "</fieldset>\n";
  }
  out +=
      "<p id=\"info-title\"></p>\n<div>Listing line:</div><pre id=\"listing\"></pre>\n"
      "<div>Lines that address it in a job";
  // Job lines address objects by their number in the earlier file, which can differ from the one
  // in the later. A mark with data-object "4.12" and data-earlier "4.11" takes class 4 from the
  // first and number 11 from the second, giving "#,11", "road", "delete,4,11" and
  // "export,object.obj,4,11". A deleted mark's data-object already holds its earlier address. An
  // added object has no earlier address, so the panel shows a sentence instead of lines.
  if (changeMap) out += " (on the earlier file, the job's input)";
  return out + ":</div><pre id=\"lines\"></pre>\n</div>\n";
}

}  // namespace

std::string htmlPage(const std::string& svg, const std::string& heading, bool changeMap) {
  // The SVG goes in as an element of the page, without its XML declaration.
  const size_t declarationEnd = svg.rfind("?>\n", 64);
  // The search accepts a match that starts at offset 64 or before, so a "?>" deeper in the drawing
  // is not taken for the declaration's end. For a declaration whose "?>" is at offset 36, the
  // element starts at 39, past the two characters and the line break. With no match the whole text
  // is used. The view copies nothing and points into `svg`, which outlives it.
  const std::string_view element =
      std::string_view(svg).substr(declarationEnd == std::string::npos ? 0 : declarationEnd + 3);
  std::string page(kHead);
  // The heading can hold file names, so it is escaped: a "<" or "&" in a name must not be read as
  // markup.
  page += "<title>" + xmlText(heading) + "</title>\n";
  page += kStyle;
  // The script compares this attribute with exactly "yes" to choose between the earlier file's
  // addresses and the map's own.
  page += std::string("<body data-change-map=\"") + (changeMap ? "yes" : "no") + "\">\n";
  page += "<div id=\"page\">\n<div id=\"map\">\n";
  page += element;
  // The first closing tag ends the map's div and the last ends the page's; panel closes its own.
  // This keeps map and panel siblings in the flex row, where the panel wraps below the map on a
  // narrow window.
  page += "</div>\n" + panel(changeMap) + "</div>\n";
  // The script runs as soon as it is parsed and looks up the SVG and the panel at once, so it has
  // to follow both. It zooms and pans by rewriting the SVG's viewBox. A zoom keeps the point under
  // the pointer in place: with left edge 0, width 800, pointer at 200 and factor 0.8, the new
  // width is 640 and the new left edge 200 - 200 * 0.8 = 40, so the point is still a quarter of
  // the way across. The width is held between a thousandth and twenty times the starting one.
  page += kScript;
  return page + "</body>\n</html>\n";
}

}  // namespace kav
