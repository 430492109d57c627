#include "economy/IapProduct.h"

#include <locale>
#include <sstream>

namespace {
const char* orEmpty(const char* text)
{
    return text ? text : "";
}
} // namespace

void IapProduct::setId(const char* id)
{
    mId = orEmpty(id);
}

void IapProduct::setPrice(float price)
{
    mPrice = price;
}

void IapProduct::setTitle(const char* title)
{
    mTitle = orEmpty(title);
}

void IapProduct::setCurrency(const char* currency)
{
    mCurrency = orEmpty(currency);
}

void IapProduct::setDescription(const char* description)
{
    mDescription = orEmpty(description);
}

void IapProduct::setState(int state)
{
    mState = state;
}

IapProduct* create_iapproduct(const char* price, const char* title, const char* currency, const char* productId,
                              const char* description)
{
    // A stream reads the int as the store's text means it: blanks skipped, a sign, digits up
    // to the first other character; no number gives 0 and an overflow the nearest limit.
    std::istringstream in(orEmpty(price));
    in.imbue(std::locale::classic());
    int micros = 0;
    in >> micros;

    auto* product = new IapProduct();
    product->setPrice(static_cast<float>(micros) / 1000000.0f);
    product->setTitle(title);
    product->setCurrency(currency);
    product->setId(productId);
    product->setDescription(description);
    return product;
}
