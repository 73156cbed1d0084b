/*
 * Turns a team's response to a period's incident into the message lines the report prints. A
 * constant table holds one entry per letter from A to N. Each entry says how to read the response,
 * which lines always come first, and which ordered cases pick the rest. IncidentMessageLines finds
 * the entry by letter and returns nothing for a whole-number incident answered with 0. Otherwise
 * it appends the common lines, then the lines of the first case whose condition the response
 * meets. IncidentLetterOf supplies the letter by picking the period's character from a string of
 * letters.
 */
#include "reports/IncidentMessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "base/NumberText.h"

namespace {

// How an incident compares the response with its cases.
enum class Reading {
    Ignored,      // every response selects the same lines
    WholeNumber,  // rounded half to even; 0 means the team did not answer
    AsIs,         // compared unrounded; 0 is an answer like any other
};

// How a case tests the response: Any always matches, OneOf wants an exact equal among its values,
// and Below, AtMost and AtLeast compare with the single limit they hold.
enum class Compare { Any, OneOf, Below, AtMost, AtLeast };

// A short list fixed when the program is built: the table below is constant
// data, with nothing to set up or free at run time.
template <typename T, std::size_t Capacity>
class FixedList {
public:
    constexpr FixedList() = default;
    // Copies the items in order. Because this runs in a constant expression, a list longer than
    // Capacity reaches the throw, which cannot be constant-evaluated, so the table fails to
    // compile instead of being cut short.
    constexpr FixedList(std::initializer_list<T> items) {
        if (items.size() > Capacity) {
            throw std::length_error("FixedList capacity");  // stops the build
        }
        for (const T& item : items) {
            // size_ counts the copied items, so begin to end covers only them, and the unused tail
            // of items_ stays value-initialized.
            items_[size_++] = item;
        }
    }

    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr const T& front() const { return items_[0]; }
    // back() reads the last copied item; SelectedCase relies on it to reach an incident's final
    // case.
    constexpr const T& back() const { return items_[size_ - 1]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

// One test on a response: the comparison and the values it uses, up to four for OneOf and exactly
// one for each limit comparison.
struct Condition {
    Compare compare = Compare::Any;
    // Empty for Any, whose test never reads it; the factories below fill it so that front() is the
    // limit.
    FixedList<double, 4> values;
};

// Each factory fixes how many values its kind carries: none for Any, the given list for OneOf, and
// one limit for the rest.
constexpr Condition Any() {
    return {Compare::Any, {}};
}
constexpr Condition OneOf(std::initializer_list<double> values) {
    return {Compare::OneOf, values};
}
constexpr Condition Below(double limit) {
    return {Compare::Below, {limit}};
}
constexpr Condition AtMost(double limit) {
    return {Compare::AtMost, {limit}};
}
constexpr Condition AtLeast(double limit) {
    return {Compare::AtLeast, {limit}};
}

// One outcome of an incident: when its condition selects the response, its lines follow the
// incident's common lines.
struct ResponseCase {
    Condition condition;
    // Up to three lines per case; a fourth would fail the build through FixedList's capacity
    // check.
    FixedList<const char*, 3> lines;
};

struct Incident {
    // A character literal from 'A' to 'N', compared exactly with the requested text, so a
    // lower-case letter finds no row.
    char letter = 0;
    // Whether and how the response is rounded before the cases see it; only WholeNumber incidents
    // treat 0 as no answer.
    Reading reading = Reading::Ignored;
    FixedList<const char*, 6> commonLines;  // printed before the lines of every case
    FixedList<ResponseCase, 7> cases;       // tried in order; the last takes any response
};

// The lines are the system's own, spelling and blanks included ("hugh",
// "appplied", "Evironmental"): students read them beside their manual, and the
// tests pin them.
// clang-format off
constexpr Incident kIncidents[] = {
    {'A', Reading::Ignored,
     {},
     {
        {Any(),
         {"The name a firm has is extremely important as the first point of contact for ",
          "prospective customers is the firm's name. It should send a message about what",
          "the firm is all about. Demand may be affected by the name you choose."}},
     }},
    {'B', Reading::WholeNumber,
     {},
     {
        {OneOf({3}),
         {"Some of your competitors are customizing their products and increasing market",
          "share. Although you have kept your production costs lower, will the savings",
          "offset increased sales potential?"}},
        {Any(),
         {"Your production costs have increased due to customizing your product/service",
          "However the policy should have a positive influence on sales."}},
     }},
    {'C', Reading::WholeNumber,
     {},
     {
        {OneOf({2, 4}),
         {"Your firm is to be commended for its strong ethical stand regarding foreign",
          "payments but your loose standards in a foreign country has resulted in",
          "environmental cleanup costs of $30,000."}},
        {OneOf({5}),
         {"Your firm is being investigated for payments to foreign business officials.",
          "Other expense charged $30,000 for legal expenses.  However, your strong stand",
          "on environmental policy may help your case "}},
        {OneOf({6}),
         {"Government is investigating you for payments to foreign business officials.",
          "Other exp charged $30,000 for legal exp.  Evironmental groups have bitterly",
          "attacked your foreign environmental policy causing unfavorable publicity."}},
        {Any(),
         {"Your firm has been awarded the Golden Award for High Ethical Standards in",
          "Business ethics and environmental matters (Incident C)",
          "Congratulations!"}},
     }},
    {'D', Reading::WholeNumber,
     {},
     {
        {OneOf({2, 3}),
         {"Firms who choose to sell the 400 units overseas were very successful with the",
          "rebate program but some are experiencing trouble with the government there."}},
        {Any(),
         {"Your sales program was a hugh success in the foreign market. However the gov't",
          "there has accused you of dumping and forced you to stop sales. Other Expenses",
          "$100,000 for the rebate and $10,000 for legal fees."}},
     }},
    {'E', Reading::WholeNumber,
     {},
     {
        {OneOf({2}),
         {"Your interest in approaching your business as one in which all stakeholders",
          "have an interest (through your latest advertising campaign) has brought your",
          "firm the Business of the Year Award from the Nat Assoc of Mfgers."}},
        {OneOf({3, 5}),
         {"Your latest ad campaign caused quite a stir among your competition and they",
          "have countered with a substantial number of ads. Although orders have not ",
          "increased much, there may be a lag effect with this type advertising."}},
        {OneOf({4}),
         {"Your latest advertising campaign has been successful at reaching the key",
          "decision makers in many major corporations. This segment has shown interest in ",
          "your products but the campaign missed many smaller businesses."}},
        {OneOf({6}),
         {"The large advertising campaigns by your competitors have placed your firm at a",
          "distinct disadvantage with future customers.  Once your current backorders have been ",
          "filled, you may lose substantial business."}},
        {Any(),
         {"Your modern up-beat advertising campaign has created a keen interest among",
          "younger managers for your products. However, expected sales increase has not",
          "occurred yet.  It may have a delayed effect."}},
     }},
    {'F', Reading::WholeNumber,
     {"A small, personal gift to current or prospective customers is allowed by law.",
      "Otherwise, it is considered to be an unfair trade practice punishable by law.",
      "However, when dealing with foreign customers, the Foreign Corrupt Trade Practices Act",
      "allows for small 'grease' payments, as it is the practice in many countries and ",
      "is considered the same way as a TIP to a restaurant server in the U.S. The amount",
      "of a legal grease payment is determined by a particular country's business practices."},
     {
        {OneOf({2}),
         {"Your actions in incident F were definitely illegal. Hope that it will go unnoticed. "}},
        {OneOf({3, 4}),
         {"Your action in Incident F is a good method of promoting your firm's products and services.",
          "Since it was not a gift for a specific purchasing agent, it is legal."}},
        {OneOf({5, 6}),
         {"From reading the section above concerning incident F, you should not be surprised that",
          "a whistle blower revealed your action and you have been fined $20,000 in federal court.",
          "It will be displayed in other expenses."}},
        {OneOf({7, 8}),
         {"Your action in Incident F is a good method of promoting your firm's products and services.",
          "and in a foreign country would be legal."}},
        {OneOf({9}),
         {"Your action in incident F is on the fringe of being illegal. In order to cover your actions,",
          "an attorney specializing in foreign payments has been retained at a cost of $10,000",
          "to assure that no further problems occur. Other expenses charged with the cost."}},
        {OneOf({10}),
         {"Too bad you did not take the opportunity to publicize your products and services",
          "(incident F)."}},
        {Any(),
         {"Your action in incident F is legal and will be helpful in building good relations."}},
     }},
    {'G', Reading::WholeNumber,
     {},
     {
        {OneOf({2, 3}),
         {"The offshore distributor has been shipping raw materials per your contract but",
          "shipments have been somewhat late; the supplier is working with the shipper",
          "on the problem. Cost of sales should decline soon."}},
        {Any(),
         {"Negotiations with raw material suppliers (Incident G) have not been successful",
          "yet. Meanwhile, your cost of sales have increased 1% to reflect the higher",
          "costs."}},
     }},
    {'H', Reading::AsIs,
     {},
     {
        {AtMost(15),
         {"City officials, general public, and the news media are disappointed at your firm's",
          "relatively small donation to crucial community needs. They are expected to",
          "increase property taxes in order to meet human needs."}},
        {AtMost(63),
         {"Your community support has been noted positively by the local press. However,",
          "some community leaders feel that adding a match-giving program would have been",
          "more responsive to community needs."}},
        {Any(),
         {"You've been honored with the COMMUNITY LEADER award for your generous support of",
          "community needs (Incident G). However, some board members think you were too",
          "generous & some of the funds could have been used to raise dividends"}},
     }},
    {'I', Reading::WholeNumber,
     {},
     {
        {OneOf({2}),
         {"While sales are up due to the early introduction of your new product, many",
          "problems have occurred. The service people have had many problems with ",
          "in-field repair. Other Exp chgd $10,000 for overtime."}},
        {OneOf({3}),
         {"While sales are up due to the early introduction of your new product, many",
          "more problems occurred than anticipated. An additional $10,000 chgd to ",
          "Other Expense for in-field repairs (Total = $60,000)."}},
        {OneOf({4}),
         {"Other firms have gotten the jump on you with their new office automation",
          "product. Very heavy early sales have skimmed the market and your mkt dept",
          "feels you have lost the competitive advantage with this product."}},
        {Any(),
         {"While sales are up due to the early introduction of your new product, many",
          "problems have occurred in the field.  Other Expenses charged $60,000 for",
          "in-field repair."}},
     }},
    {'J', Reading::WholeNumber,
     {},
     {
        {OneOf({2}),
         {"The jobber you sold your excess inventory to has been selling it at half the",
          "price you had been selling it.  Many customers have complained bitterly and",
          "threatened not to do any further business with you."}},
        {OneOf({3}),
         {"Although the rename program (Inc J) liquidated excess inventory, many buyers",
          "discovered that it was an older product and demanded a refund. Other Exp chgd",
          "$10,000 for advertising and $40,000 in refunds."}},
        {OneOf({4}),
         {"Marketing and production were unable to resolve the problem of the excessive",
          "inventory (Incident I). Due to its poor condition, it had to be disposed of.",
          "Other expenses have been charged $40,000."}},
        {OneOf({5}),
         {"You are to be commended on your donation of you product. Nice article in the newspaper."}},
        {Any(),
         {"Although the rebate program liquidated your excess inventory, customers who",
          "had recently purchased the product were very angry and demanded refunds. Other",
          "Exp chgd $30,000 for rebates and $20,000 for refunds."}},
     }},
    {'K', Reading::WholeNumber,
     {},
     {
        {OneOf({2, 3, 4}),
         {"Your selection of a foreign country (Incident K) is a solid one and indicates",
          "that your management team is not risk averse. The board of directors is very",
          "pleased."}},
        {Any(),
         {"Although your selection of a foreign country is a solid choice (Incident K),",
          "the board of directors are somewhat surprised at the conservative nature",
          "of your choice and are wondering whether your mgmt team is risk averse."}},
     }},
    {'L', Reading::WholeNumber,
     {},
     {
        {OneOf({2}),
         {"Your policy of maintaining complete control over foreign operations has caused",
          "much resentment among your foreign employees, suppliers and officials. Some are",
          "discussing a boycott of your firm."}},
        {OneOf({3, 4, 5}),
         {"Your policy of encouraging local management and control of your foreign",
          "operations has created some minor control problems but your firm is regarded",
          "very highly by foreign employees, suppliers, and customers."}},
        {Any(),
         {"Your policy of urging US managers to accept overseas assignments has caused",
          "one of your best managers to quit, blaming undue pressure. Also, foreign employees",
          "are angry that more local control is not encouraged."}},
     }},
    {'M', Reading::WholeNumber,
     {},
     {
        {OneOf({2}),
         {"Your offer of a tuition program was of little interest to many employees.",
          "Some of your better employees are seeking firms with stock programs."}},
        {OneOf({3}),
         {"While the morale of your key personnel has been boosted with your stock",
          "incentive plan, many lower paid employees are now seeking to form a union.",
          "They feel strongly about getting a 'part of the action.'"}},
        {OneOf({4}),
         {"Your refusal to create a stock program or any other ongoing human resource action",
          "has hurt labor management relations. Employees leaving for more progressive firms."}},
        {Any(),
         {"Your positive action in creating a stock incentive program for employees has",
          "boosted morale and reduced turnover of employees to a very low rate. In fact,",
          "highly qualified employees of competitors have appplied for employment."}},
     }},
    {'N', Reading::AsIs,
     {},
     {
        {OneOf({0}),
         {"Your lack of political involvement has aided in the election of anti-business",
          "forces in your home office state.  Very restrictive legislation is expected to",
          "be enacted shortly."}},
        {Below(8),
         {"Your actions in developing more politically sensitive employees have resulted in",
          "higher morale. Although the pro-business candidate for governor was ",
          "not elected, other pro-business state representatives were."}},
        {OneOf({8, 15, 24, 40}),
         {"Although your political interest is to be commended, the decision to ask",
          "managers to donate to the upcoming political campaign created a critical morale problem among managers.",
          "Long term effects are unknown."}},
        {AtLeast(32),
         {"Congratulations!  Due to a concerted effort by state-wide firms, the challenger",
          "was elected as governor. However, you are being",
          "investigated for possible illegal political activities(the aircraft charters)."}},
        {AtLeast(16),
         {"Congratulations!  Due to a concerted effort by state-wide firms, the challenger",
          "was elected as governor. However, you are being investigated for",
          "possible illegal political activities(the sabbatical leave)."}},
        {Any(),
         {"Your lack of political involvement has aided in the election of anti-business",
          "forces in your home office state.  Very restrictive legislation is expected to",
          "be enacted shortly."}},
     }},
};
// clang-format on

bool Selects(const Condition& condition, double response) {
    // OneOf compares doubles for exact equality. Whole-number incidents round the response first,
    // so 2.6 counts as 3. Incident N reads the response as-is, so 8 matches its list but 8.4 falls
    // through to later cases.
    switch (condition.compare) {
        case Compare::Any:
            return true;
        case Compare::OneOf:
            return std::find(condition.values.begin(), condition.values.end(), response) !=
                   condition.values.end();
        case Compare::Below:
            // The limit kinds read only front(), the one value their factory stores.
            return response < condition.values.front();
        case Compare::AtMost:
            return response <= condition.values.front();
        case Compare::AtLeast:
            return response >= condition.values.front();
    }
    // Reached only when compare holds a value outside the listed enumerators; such a condition
    // selects nothing.
    return false;
}

// The whole number that the cases see, or none for a response outside 0 to 255:
// no incident offers such an answer, and it takes the last case rather than
// stopping the report.
std::optional<double> WholeResponse(double response) {
    // std::nearbyint rounds in the current floating-point mode, which by default is to nearest
    // with ties to even: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(response);
    // Written as a negated range test so that a NaN, which fails both comparisons, also gives
    // none; 255.6 rounds to 256 and gives none as well.
    if (!(rounded >= 0 && rounded <= 255)) {
        // None sends SelectedCase straight to the incident's last case, so an out-of-range answer
        // still prints a message.
        return std::nullopt;
    }
    // The range test uses the rounded value, but the value returned comes from ToInteger16 applied
    // to the original response.
    return ToInteger16(response);
}

// Every incident's last case is Any, so the loop always ends on a match when there is a compared
// value. Falling back to the last case covers a whole-number response that has no value.
const ResponseCase& SelectedCase(const Incident& incident, double response) {
    // As-is and ignored readings hand the response to the cases unchanged.
    std::optional<double> compared = response;
    if (incident.reading == Reading::WholeNumber) {
        compared = WholeResponse(response);
    }
    if (compared) {
        // Order decides overlaps. For incident N, 0 takes the first case and 5 or -1 take
        // Below(8). 40 takes the exact list before AtLeast(32) can, 33 takes AtLeast(32) and 20
        // takes AtLeast(16). 12 matches none of those and reaches the closing Any.
        for (const ResponseCase& responseCase : incident.cases) {
            // Incident H, also read as-is, shows the cut-offs: 15 takes AtMost(15), 15.5 takes
            // AtMost(63) and 64 takes the last case.
            if (Selects(responseCase.condition, *compared)) {
                return responseCase;
            }
        }
    }
    // Reached only for a whole-number response that WholeResponse rejected; for example, 300 to
    // incident B prints the customizing lines of its Any case.
    return incident.cases.back();
}

}  // namespace

// Period is 1-based: with letters "ABC", period 2 gives "B", while periods 0 or 4 give the empty
// text rather than reading outside the string.
QString IncidentLetterOf(const QString& incidentLetters, int period) {
    if (period < 1 || period > incidentLetters.size()) {
        return {};
    }
    return incidentLetters.mid(period - 1, 1);
}

QStringList IncidentMessageLines(const QString& letter, double response) {
    // A linear search of the constant table in which the first row whose letter equals the text
    // matches; text of more than one character matches none.
    const auto incident = std::find_if(
        std::begin(kIncidents), std::end(kIncidents),
        [&letter](const Incident& candidate) { return letter == QLatin1Char(candidate.letter); });
    // The zero test is on the raw response, before any rounding, and applies only to whole-number
    // incidents. Incident H or N answered with 0 still gets its lines, and incident A prints its
    // lines for any response.
    if (incident == std::end(kIncidents) ||
        (incident->reading == Reading::WholeNumber && response == 0)) {
        // An empty list, not an error, is the result in both cases.
        return {};
    }
    QStringList lines;
    // Common lines come first; only incident F has any, and its six lines precede whichever case
    // matched.
    for (const char* line : incident->commonLines) {
        lines << QString::fromLatin1(line);
    }
    // Exactly one case contributes, with between one and three lines.
    for (const char* line : SelectedCase(*incident, response).lines) {
        lines << QString::fromLatin1(line);
    }
    // For incident C answered 5, the result is its three investigation lines; for F answered 2, it
    // is the six common lines plus one.
    return lines;
}
