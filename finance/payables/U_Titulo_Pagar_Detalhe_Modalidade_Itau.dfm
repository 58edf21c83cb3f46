inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabItau: TTabSheet
      object pnlFormaLancItau: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod107: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object dbFormaLancamentoItau: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'CRÉDITO EM CONTA CORRENTE NO ITAÚ'
            'CHEQUE PAGAMENTO/ADMINISTRATIVO'
            'DOC "C"'
            'CRÉDITO EM CONTA POUPANÇA NO ITAÚ'
            'CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE'
            'DOC "D"'
            'ORDEM DE PAGAMENTO À DISPOSIÇÃO'
            'PAGAMENTO DE CONCESSIONÁRIAS'
            'DARF NORMAL'
            'GPS - GUIA DA PREVIDÊNCIA SOCIAL'
            'DARF SIMPLES'
            'IPTU'
            'GARE - SP ICMS'
            'IPVA'
            'DPVAT'
            'GR-PR - COM CÓDIGO DE BARRAS'
            'PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ'
            'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS'
            'TED - OUTRO TITULAR'
            'TED - MESMO TITULAR'
            'CARTÃO SALÁRIO'
            'PIX TRANSFERÊNCIA'
            'PIX QR-CODE')
        end
      end
      object pnlFavorecidoItau: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod108: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoItau: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoItau: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaItau: TDBRadioGroup
            Left = 0
            Top = 0
            Width = 160
            Height = 50
            Caption = 'Tipo Pessoa'
            DataSource = DS_Modalidade
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Columns = 2
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
          end
          object LabelMod109: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoItau: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorItau: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod110: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorItau: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgFormaLancItau: TPageControl
        Align = alClient
        object TabCreditoCCItau: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornItau: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod111: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoFornItau: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoItau1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoItau: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object lblAgFornItau: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornItau: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object lblDigAgFornItau: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornItau: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object lblContaFornItau: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornItau: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object lblDigContaFornItau: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornItau: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlServ112: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object rgTipoServicoItau: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 600
              Height = 106
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Dividendos'
                'Debêntures '
                'Fornecedores'
                'Tributos'
                'Salários'
                'Fundos De Investimentos'
                'Sinistros De Seguros'
                'Despesas Viajante Em Trânsito'
                'Representantes Autorizados'
                'Benefícios'
                'Diversos')
              Values.Strings = (
                '10'
                '15'
                '20'
                '22'
                '30'
                '40'
                '50'
                '60'
                '80'
                '90'
                '98')
            end
          end
        end
        object TabDupBancariaItau: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoItau: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod122: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornItau: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoItau: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton19: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoFornItau: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod123: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarItau: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarItau: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarItau: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarItau: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutItau: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object lblCodBarItau: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarItau: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton22: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarraItau: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoItau: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoItau: TDBGrid
              Left = 8
              Top = 4
              Width = 380
              Height = 100
              DataSource = DS_Grid
              ReadOnly = True
              Columns = <
                item
                  FieldName = 'DESCRICAO_CAMPO'
                  Title.Caption = 'Campo'
                  Width = 200
                end
                item
                  FieldName = 'VALOR_CAMPO'
                  Title.Caption = 'Valor'
                  Width = 160
                end>
            end
            object LabelMod124: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoItau: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlServDup113: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgTipoServicoDupItau: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Pagamento Fornecedores'
                'Pagamentos Diversos'
                'Tributos')
              Values.Strings = (
                '20'
                '98'
                '22')
            end
          end
          object pnlPagadorItau: TPanel
            Align = alTop
            Height = 96
            BevelOuter = bvNone
            object LabelMod114: TLabel
              Left = 8
              Top = 4
              Caption = 'Pagador'
            end
            object dbeMod115: TDBEdit
              Left = 8
              Top = 20
              Width = 260
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RAZAO_SOCIAL_PAGADOR'
            end
            object rgTipoPessoaPagadorItau116: TDBRadioGroup
              Left = 280
              Top = 0
              Width = 150
              Height = 50
              Caption = 'Tipo Pessoa'
              DataSource = DS_Modalidade
              DataField = 'TIPO_PESSOA_PAGADOR'
              Columns = 2
              Items.Strings = (
                'Física'
                'Jurídica')
              Values.Strings = (
                'F'
                'J')
            end
            object dbeMod117: TDBEdit
              Left = 440
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CNPJ_CPF_PAGADOR'
            end
            object LabelMod118: TLabel
              Left = 8
              Top = 48
              Caption = 'Sacador'
            end
            object dbeMod119: TDBEdit
              Left = 8
              Top = 64
              Width = 260
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RAZAO_SOCIAL_SACADOR'
            end
            object rgTipoPessoaSacadorItau120: TDBRadioGroup
              Left = 280
              Top = 48
              Width = 150
              Height = 50
              Caption = 'Tipo Pessoa'
              DataSource = DS_Modalidade
              DataField = 'TIPO_PESSOA_SACADOR'
              Columns = 2
              Items.Strings = (
                'Física'
                'Jurídica')
              Values.Strings = (
                'F'
                'J')
            end
            object dbeMod121: TDBEdit
              Left = 440
              Top = 64
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CNPJ_CPF_SACADOR'
            end
          end
        end
        object TabTributoItau: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte125: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod126: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod127: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod128: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod129: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod130: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod131: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte132: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup9: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '2'
                '1'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlDataExercicioItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicioItau: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod133: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod134: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod135: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod136: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod137: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod138: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod139: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod140: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod141: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod142: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod143: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod144: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod145: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
          object pnlHonorarioItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod146: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Honorário'
            end
            object dbeMod147: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_HONORARIO'
            end
          end
          object pnlCodigoPagamento: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod148: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento'
            end
            object dbtCodigoPagamentoItau: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object psqCodigoPagamentoItau: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object dbtxDescricaoPagamentoItau: TDBText
              Left = 240
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
          object pnlNumReferenciaItau: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod149: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object dbeMod150: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
        object TabIpvaItau: TTabSheet
          Caption = 'Ipva'
          object pnlIpva151: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod152: TLabel
              Left = 8
              Top = 4
              Caption = 'Renavam'
            end
            object dbeMod153: TDBEdit
              Left = 8
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RENAVAM'
            end
            object LabelMod154: TLabel
              Left = 140
              Top = 4
              Caption = 'Novo Renavam'
            end
            object dbeMod155: TDBEdit
              Left = 140
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOVO_RENAVAM'
            end
            object LabelMod156: TLabel
              Left = 270
              Top = 4
              Caption = 'Unidade Federativa'
            end
            object dbeMod157: TDBEdit
              Left = 270
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'UNIDADE_FEDERATIVA'
            end
            object LabelMod158: TLabel
              Left = 380
              Top = 4
              Caption = 'Código Município'
            end
            object dbeMod159: TDBEdit
              Left = 380
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_MUNICIPIO'
            end
            object LabelMod160: TLabel
              Left = 470
              Top = 4
              Caption = 'Placa'
            end
            object dbeMod161: TDBEdit
              Left = 470
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'PLACA'
            end
          end
          object pnlIpvaExercicio162: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod163: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício/Ano Base (AAAA)'
            end
            object dbeMod164: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlTipoContribuinte165: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup12: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlParcelaIpva166: TPanel
            Align = alTop
            Height = 90
            BevelOuter = bvNone
            object rgParcelaIpvaItau167: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 86
              Caption = 'Parcela'
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Columns = 3
              Items.Strings = (
                'Pagamento de DPVAT'
                'Parcela Única com Desconto'
                'Parcela Única sem Desconto'
                'Parcela Nº 1'
                'Parcela Nº 2'
                'Parcela Nº 3'
                'Parcela Nº 4'
                'Parcela Nº 5'
                'Parcela Nº 6')
              Values.Strings = (
                '0'
                '1'
                '2'
                '3'
                '4'
                '5'
                '6'
                '7'
                '8')
            end
          end
        end
        object tbPIX: TTabSheet
          Caption = 'Pix'
          object pnlPix168: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxTipoChave: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 560
              Height = 46
              Caption = 'Tipo de Chave'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CHAVE'
              Columns = 4
              Items.Strings = (
                'Telefone'
                'E-mail'
                'CPF/CNPJ'
                'Chave Aleatória')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04')
            end
          end
          object pnlPixConta169: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgTipoConta: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Tipo da Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 3
              Items.Strings = (
                'Conta Corrente'
                'Conta Pagamento'
                'Conta Poupança')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object pnlPixChave170: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object LabelMod171: TLabel
              Left = 8
              Top = 4
              Caption = 'Chave Pix'
            end
            object memoChave: TDBMemo
              Left = 8
              Top = 20
              Width = 400
              Height = 40
              DataSource = DS_Modalidade
              DataField = 'CHAVE_PIX'
            end
          end
          object pnlPixQRCode172: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object LabelMod173: TLabel
              Left = 8
              Top = 4
              Caption = 'Pix QRCode'
            end
            object memoQRCode: TDBMemo
              Left = 8
              Top = 20
              Width = 400
              Height = 40
              DataSource = DS_Modalidade
              DataField = 'PIX_QRCODE'
            end
          end
          object pnlPixServico174: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object cxDBRG_itau_pix: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 106
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Dividendos'
                'Debêntures '
                'Fornecedores'
                'Tributos'
                'Salários'
                'Fundos De Investimentos'
                'Sinistros De Seguros'
                'Despesas Viajante Em Trânsito'
                'Representantes Autorizados'
                'Benefícios'
                'Diversos')
              Values.Strings = (
                '10'
                '15'
                '20'
                '22'
                '30'
                '40'
                '50'
                '60'
                '80'
                '90'
                '98')
            end
          end
        end
      end
    end
  end
end
