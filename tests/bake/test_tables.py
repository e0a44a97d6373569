import plistlib

from bakery import BakeTest, text


class TableTest(BakeTest):
    def read(self, path):
        return plistlib.loads((self.out / path).read_bytes())

    def test_texts_of_all_sources_are_merged_by_language(self):
        self.bake({"a.texts": text("1_1", r"<Mum> & I\n妈妈"), "b/c.texts": text("2_1")})
        self.assertEqual(len(list(self.out.glob("language/*"))), 13)
        self.assertEqual(self.read("language/language_taiyu.xml"),
                         [{"id": "1_1", "info": "<Mum> & I\n妈妈 th"}, {"id": "2_1", "info": "hello th"}])

    def test_particles_keep_their_values_and_find_pictures_on_the_search_path(self):
        self.bake({"level/files/common/star.png": "",
                   "a.particles": "[a.plist]\npicture star.png\nspin -90..-.5\ncolors #ffdc6b   #ff9fb4"})
        self.assertEqual(self.read("a.plist"), {"picture": "star.png", "spin": "-90..-.5", "colors": "#ffdc6b #ff9fb4"})
