// Reads Polish word forms, one a line, and prints every reading the morfologik Polish
// dictionary gives for each: form, lemma and tag, separated by tabs.
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import morfologik.stemming.PolishStemmer;
import morfologik.stemming.WordData;

public class TagForms {
    public static void main(String[] args) throws Exception {
        PolishStemmer stemmer = new PolishStemmer();
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
        PrintStream out = new PrintStream(System.out, false, "UTF-8");
        String form;
        while ((form = in.readLine()) != null) {
            for (WordData reading : stemmer.lookup(form)) {
                out.println(form + "\t" + reading.getStem() + "\t" + reading.getTag());
            }
        }
        out.flush();
    }
}
