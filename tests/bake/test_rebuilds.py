from bakery import BakeTest, read_picture, sheet

LAYOUT = {"a.layout": "layout a.csb"}


def palette(color):
    return {"palette.svg": sheet(f'<rect id="pan" width="8" height="8" fill="{color}"/>')}


class RebuildTest(BakeTest):
    def setUp(self):
        super().setUp()
        pictures = '<use href="#pan" data-png="pan.png"/><rect width="1" height="1" data-png="dot.png"/>'
        self.bake(palette("red") | LAYOUT | {"a.svg": sheet(pictures, 'data-include="palette.svg"')})

    def rewritten_by(self, sources):
        def versions():
            return {(file.name, file.stat().st_ino, file.stat().st_mtime_ns) for file in self.out.glob("[!.]*")}

        before = versions()
        self.bake(sources)
        return {name for name, *_ in versions() - before}

    def test_only_what_changed_is_written_again(self):
        self.assertEqual(self.rewritten_by({}), set())
        self.assertEqual(self.rewritten_by(palette("blue")), {"pan.png", "pan@2x.webp"})
        self.assertEqual(read_picture(self.out / "pan.png")[0][0], "0000ff")
        (self.out / "dot.png").unlink()
        self.assertEqual(self.rewritten_by({}), {"dot.png"})

    def test_only_a_full_bake_removes_stale_files_and_only_its_own(self):
        (self.out / "notes.txt").write_text("mine")
        (self.assets / "a.svg").unlink()
        self.bake({}, self.assets / "a.layout")
        self.assertTrue((self.out / "pan.png").exists())
        self.bake({})
        self.assertEqual({file.name for file in self.out.glob("[!.]*")}, {"a.csb", "notes.txt"})

    def test_layouts_are_checked_after_a_change_and_until_they_pass(self):
        checker, log = self.folder / "checker", self.folder / "log"
        checker.write_text(f'#!/bin/sh\necho run >> "{log}"\ntest -f "$1/pan.png" && ! grep -q wrong "$2"\n')
        checker.chmod(0o755)

        def two_bakes():
            log.write_text("")
            codes = [self.run_bake("--layout-checker", checker).returncode for _ in range(2)]
            return codes, log.read_text().count("run")

        self.assertEqual(two_bakes(), ([0, 0], 1))
        self.write({"a.layout": "layout a.csb\n  wrong"})
        self.assertEqual(two_bakes(), ([1, 1], 2))
