from bakery import BakeTest, read_picture, sheet

RED, BLUE = "ff0000", "0000ff"


class PictureTest(BakeTest):
    def test_layers_register_in_their_frame_wherever_it_lies_on_the_sheet(self):
        self.bake({"a.svg": sheet("""
            <g transform="translate(50 50)"><g transform="rotate(30)" data-frame="10 10 3 2" fill="#f00">
              <rect x="11" y="10" width="2" height="1" data-png="dress.png"/>
              <g transform="translate(12 10)"><rect width="1" height="2" fill="#00f" data-png="belt.png"/></g>
            </g></g>""")})
        self.assertEqual(read_picture(self.out / "dress.png"), [["", RED, RED], ["", "", ""]])
        self.assertEqual(read_picture(self.out / "belt.png"), [["", "", BLUE]] * 2)
        self.assertEqual(read_picture(self.out / "belt@2x.webp"), [["", "", "", "", BLUE, BLUE]] * 4)

    def test_the_large_picture_is_exactly_twice_the_small_one(self):
        self.bake({"a.svg": sheet('<rect width="8" height="8" data-size="3.4 3.4" data-png="a.png b/c.png"/>')})
        for name, side in ("a.png", 3), ("a@2x.webp", 6), ("b/c.png", 3), ("b/c@2x.webp", 6):
            self.assertEqual(read_picture(self.out / name), [["000000"] * side] * side)

    def test_includes_lend_styles_and_ids_and_the_own_ids_win(self):
        paint = '<linearGradient id="paint"><stop stop-color="#{}"/></linearGradient>'
        self.bake({
            "palette.svg": sheet("<style>.painted { fill:url(#paint) }</style>" + paint.format(RED)),
            "pan.svg": sheet('<rect id="pan" class="painted" width="8" height="8" data-png="red.png"/>',
                             'data-include="palette.svg"'),
            "blue.svg": sheet(paint.format(BLUE) + '<use href="#pan" data-png="blue.png"/>', 'data-include="pan.svg"'),
        }, "--contact", self.folder / "contact.png")
        self.assertEqual(read_picture(self.out / "red.png")[4][4], RED)
        self.assertEqual(read_picture(self.out / "blue.png")[4][4], BLUE)
        self.assertTrue((self.folder / "contact.png").read_bytes().startswith(b"\x89PNG"))
