inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabReal: TTabSheet
      object pnlFormaLancReal: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod175: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object dbFormaLancamentoReal: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Crédito em Conta Corrente'
            'Cheque Pagamento / Administrativo'
            'DOC / TED'
            'Recibo (OP à Disposição)'
            'Pagamento de Contas e Tributos com Código de Barras'
            'Tributo - DARF Normal'
            'Tributo - GPS (Guia da Previdência Social)'
            'Tributo - DARF Simples'
            'Pagamento com Autenticação'
            'Tributo - GARE SP ICMS'
            'Tributo - GARE SP DR'
            'Tributo - GARE SP ITCMD'
            'Tributo - IPVA SP'
            'Tributo - Licenciamento SP'
            'Tributo - DPVAT SP'
            'Liquidação de Títulos do Próprio Banco'
            'Pagamento de Títulos de Outros Bancos'
            'TED - Outra Titularidade'
            'TED - Mesma Titularidade')
        end
      end
      object pnlFavorecidoReal: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod176: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoReal: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoReal: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaReal: TDBRadioGroup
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
          object LabelMod177: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoReal: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorReal: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod178: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorReal: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgFormaLancReal: TPageControl
        Align = alClient
        object TabCreditoCCReal: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornReal: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod179: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoFornReal: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoReal1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoReal: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod180: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornReal: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod181: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornReal: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod182: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornReal: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod183: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornReal: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlCamara184: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgCamaraCompensacaoReal: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 200
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 2
              Items.Strings = (
                'DOC'
                'TED')
              Values.Strings = (
                '700'
                '018')
            end
          end
          object pnlServ185: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object rgTipoServicoReal: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 126
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Bloqueto Eletrônico'
                'Pagamento Dividendos'
                'Consulta de Tributos a pagar'
                'Pagamento Fornecedor'
                'Pagamento de Contas, Tributos e Impostos'
                'Alegação do Sacado'
                'Pagamento Salários'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagamento Representantes/Vendedores Autorizados'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '03'
                '10'
                '14'
                '20'
                '22'
                '29'
                '30'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98')
            end
          end
        end
        object TabDupBancariaReal: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoReal: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod187: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornReal: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoReal: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton14: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoFornReal: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod188: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarReal: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarReal: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarReal: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarReal: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutReal: TRadioGroup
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
            object lblCodBarReal: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarReal: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton16: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarraReal: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoReal: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoReal: TDBGrid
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
            object LabelMod189: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoReal: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlServDup186: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoServicoDupReal: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 66
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 2
              Items.Strings = (
                'Consulta de Tributos a pagar'
                'Pagamento de Contas, Tributos e Impostos'
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '14'
                '22'
                '90'
                '98')
            end
            object ckPagFGTSReal: TDBCheckBox
              Left = 440
              Top = 8
              Width = 160
              Caption = 'Pagamento de FGTS'
              DataSource = DS_Modalidade
              DataField = 'PAGAMENTO_FGTS'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
        end
        object TabTributoReal: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte190: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod191: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod192: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod193: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod194: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod195: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod196: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte197: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup1: TDBRadioGroup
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
          object pnlFGTSReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod198: TLabel
              Left = 8
              Top = 4
              Caption = 'Identificação do FGTS'
            end
            object dbeMod199: TDBEdit
              Left = 8
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_FGTS'
            end
            object LabelMod200: TLabel
              Left = 160
              Top = 4
              Caption = 'Lacre Conectividade Social'
            end
            object dbeMod201: TDBEdit
              Left = 160
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            end
            object dbeMod202: TDBEdit
              Left = 264
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            end
          end
          object pnlDataExercicio: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicio: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod203: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod204: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod205: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod206: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod207: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod208: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod209: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod210: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod211: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod212: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod213: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoReal: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod214: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod215: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
          object pnlTributo216: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblReferenciaTributo: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object dbeReferenciaTributo: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
        object TabIpvaReal: TTabSheet
          Caption = 'Ipva'
          object pnlIpva217: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod218: TLabel
              Left = 8
              Top = 4
              Caption = 'Renavam'
            end
            object dbeMod219: TDBEdit
              Left = 8
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RENAVAM'
            end
            object LabelMod220: TLabel
              Left = 140
              Top = 4
              Caption = 'Novo Renavam'
            end
            object dbeMod221: TDBEdit
              Left = 140
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOVO_RENAVAM'
            end
            object LabelMod222: TLabel
              Left = 270
              Top = 4
              Caption = 'Unidade Federativa'
            end
            object dbeMod223: TDBEdit
              Left = 270
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'UNIDADE_FEDERATIVA'
            end
            object LabelMod224: TLabel
              Left = 380
              Top = 4
              Caption = 'Código Município'
            end
            object dbeMod225: TDBEdit
              Left = 380
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_MUNICIPIO'
            end
            object LabelMod226: TLabel
              Left = 470
              Top = 4
              Caption = 'Placa'
            end
            object dbeMod227: TDBEdit
              Left = 470
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'PLACA'
            end
          end
          object pnlIpvaExercicio228: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod229: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício/Ano Base (AAAA)'
            end
            object dbeMod230: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlTipoContribuinte231: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup3: TDBRadioGroup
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
          object pnlParcelaIpvaReal: TPanel
            Align = alTop
            Height = 90
            BevelOuter = bvNone
            object rgParcelaIpvaReal232: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 86
              Caption = 'Parcela'
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Columns = 3
              Items.Strings = (
                'Parcela Única com Desconto'
                'Parcela Única sem Desconto'
                'Parcela Nº 1'
                'Parcela Nº 2'
                'Parcela Nº 3'
                'Parcela Nº 4'
                'Parcela Nº 5'
                'Parcela Nº 6')
              Values.Strings = (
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
      end
    end
  end
end
