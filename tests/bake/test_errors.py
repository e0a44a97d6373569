"""A broken source fails the bake with its file and line."""

import shutil

from bakery import LANGUAGES, BakeTest, sheet, text, tune

DOT = '<rect width="1" height="1" data-png="dot.png"/>'

# The place that must be blamed, a word of the message, and the sources.
CASES = [
    ("a.svg:3", "mismatched", {"a.svg": sheet("<g>\n</rect>")}),
    ("a.svg:3", "'gold'", {"a.svg": sheet('<g>\n<rect fill="url(#gold)"/></g>')}),
    ("a.svg:2", "'pan'", {"a.svg": sheet('<use href="#pan"/>')}),
    ("a.svg:3", "line 2", {"a.svg": sheet('<g id="pan"/>\n<g id="pan"/>')}),
    ("a.svg:2", "data-frame", {"a.svg": sheet(f'<g data-frame="0 0 5">\n{DOT}</g>')}),
    ("a.svg:2", "data-size", {"a.svg": sheet(f'<g data-size="0 5">\n{DOT}</g>')}),
    ("a.svg:3", "blank", {"a.svg": sheet(f'<g data-frame="4 4 2 2"><g data-png="none.png"/>\n{DOT}</g>')}),
    ("a.svg:2", "inside", {"a.svg": sheet('<g data-png="../dot.png"/>')}),
    ("a.svg:1", "b.svg", {"a.svg": sheet("", 'data-include="b.svg"')}),
    ("a.svg:1", "circle", {"a.svg": sheet("", 'data-include="a.svg"')}),
    ("b.svg:3", "a.svg:2", {"a.svg": sheet(DOT), "b.svg": sheet("\n" + DOT)}),
    ("a.layout:2", "layout PATH", {"a.layout": "# comment\nsprite table"}),
    ("a.particles:3", "'lief'", {"a.particles": "[a.plist]\npicture dot.png\nlief 1"}),
    ("a.particles:3", "range", {"a.particles": "[a.plist]\npicture dot.png\nlife 1-2"}),
    ("a.particles:2", "dot.png", {"a.particles": "[a.plist]\npicture dot.png"}),
    ("a.particles:1", "no picture", {"a.particles": "[a.plist]\nlife 1"}),
    ("a.texts:1", "lacks de", {"a.texts": text("hi", languages=LANGUAGES[:-1])}),
    ("b.texts:1", "a.texts:1", {"a.texts": text("hi"), "b.texts": text("hi")}),
    ("a.abc:7", "time units", {"a.abc": tune("CDEF | CDEFG | C4 |")}),
    ("a.abc:1", "%%music", {"a.abc": "X:1\nK:C\nCDEF"}),
    ("a.sounds:2", "'tune'", {"a.sounds": "[a.mp3]\ntune pitch=440 for=1"}),
    ("a.sounds:2", "'high'", {"a.sounds": "[a.mp3]\ntone pitch=high for=1"}),
    ("a.sounds:2", "needs 'for'", {"a.sounds": "[a.mp3]\nnoise"}),
    ("a.sounds:2", "no sound", {"a.sounds": "[a.mp3]\nnoise for=0.1 shape=0"}),
    ("a.txet:1", "kind of source", {"a.txet": ""}),
]


class ErrorTest(BakeTest):
    def test_broken_sources_are_named_with_their_line(self):
        for place, word, sources in CASES:
            with self.subTest(place=place, word=word):
                shutil.rmtree(self.assets, ignore_errors=True)
                self.write(sources)
                result = self.run_bake()
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"{self.assets}/{place}: "), result.stderr)
                self.assertIn(word, result.stderr)

    def test_a_broken_source_keeps_failing_and_keeps_its_last_good_output(self):
        self.bake({"a.svg": sheet(DOT)})
        self.write({"a.svg": "<svg"})
        self.assertEqual([self.run_bake().returncode for _ in range(2)], [1, 1])
        self.assertTrue((self.out / "dot.png").exists())
