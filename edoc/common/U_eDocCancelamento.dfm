inherited F_eDocCancelamento: TF_eDocCancelamento
  Caption = 'Cancelamento'
  Width = 640
  Height = 520
  inherited ToolBar1: TToolBar
    object SpeedButton3: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      Hint = 'Confirma os dados'
      ShowHint = True
      Flat = True
    end
    inherited B_Sair: TSpeedButton
      Left = 60
      Hint = 'Fecha a tela'
    end
  end
  object pnlJustificativa: TPanel
    Align = alTop
    Height = 120
    object lblJustificativa: TLabel
      Left = 8
      Top = 4
      Width = 80
      Height = 13
      Caption = 'Justificativa'
    end
    object MemoJustificativaCancelamento: TMemo
      Left = 8
      Top = 20
      Width = 616
      Height = 92
    end
  end
  object pnlMotivoCancelamento: TPanel
    Align = alTop
    Height = 44
    object lblMotivo: TLabel
      Left = 8
      Top = 4
      Width = 40
      Height = 13
      Caption = 'Motivo'
    end
    object rdbDesistenciaVenda: TRadioButton
      Left = 8
      Top = 20
      Width = 160
      Height = 17
      Caption = 'Desist'#234'ncia da Venda'
      Checked = True
    end
    object rdbNovoFaturamento: TRadioButton
      Left = 180
      Top = 20
      Width = 160
      Height = 17
      Caption = 'Novo Faturamento'
    end
  end
  object pnlRecepcaoFisica: TPanel
    Align = alTop
    Height = 44
    object lblRecepcaoFisica: TLabel
      Left = 8
      Top = 4
      Width = 90
      Height = 13
      Caption = 'Recep'#231#227'o F'#237'sica'
    end
    object edtRecepcaoFisica: TEdit
      Left = 8
      Top = 20
      Width = 120
      Height = 21
    end
    object spBtnPesquisaRecepFisica: TSpeedButton
      Left = 130
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
  end
  object pnlPedidoDestino: TPanel
    Align = alTop
    Height = 44
    object lblPedidoDestino: TLabel
      Left = 8
      Top = 4
      Width = 90
      Height = 13
      Caption = 'Pedido Destino'
    end
    object edtPedidoDestino: TEdit
      Left = 8
      Top = 20
      Width = 120
      Height = 21
    end
    object spBtnPesquisaPedidoDestino: TSpeedButton
      Left = 130
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object btnTranferenciaExpedicao: TButton
      Left = 164
      Top = 18
      Width = 140
      Height = 25
      Caption = 'Transferir Expedi'#231#227'o'
      Hint = 'Transferir Expedi'#231#227'o do Pedido Origem para o Pedido Destino'
      ShowHint = True
    end
  end
  object pnlRealizouTransferencia: TPanel
    Align = alTop
    Height = 28
    object chkRealizouTransferencia: TCheckBox
      Left = 8
      Top = 6
      Width = 320
      Height = 17
      Caption = 'Realizou Transfer'#234'ncia dos Produtos Expedidos'
      Enabled = False
    end
  end
  object pnlDocumentosItensLeitor: TPanel
    Align = alTop
    Height = 180
    object grpDocumentosItensLeitor: TGroupBox
      Left = 4
      Top = 2
      Width = 624
      Height = 174
      Caption = ' Documentos com Leitor '
      object cxGrid2: TcxGrid
        Left = 6
        Top = 16
        Width = 612
        Height = 152
        object cxGrid2Level1NotasFat: TcxGridDBTableView
          DataController.DataSource = dtsDocumentosComLeitor
          OptionsView.GroupByBox = False
          object cxGrid2Level1NotasFatNumeroDocumento: TcxGridDBColumn
            Caption = 'Documento'
            DataBinding.FieldName = 'numero_documento'
            Width = 90
            Options.Editing = False
          end
          object cxGrid2Level1NotasFatRecepcaoFisica: TcxGridDBColumn
            Caption = 'Recep'#231#227'o F'#237'sica'
            DataBinding.FieldName = 'id_recepcao_produto'
            PropertiesClassName = 'TcxButtonEditProperties'
            Width = 110
          end
          object cxGrid2Level1NotasFatPedidoDestino: TcxGridDBColumn
            Caption = 'Pedido Destino'
            DataBinding.FieldName = 'sequencial_pedido_destino'
            PropertiesClassName = 'TcxButtonEditProperties'
            Width = 110
          end
          object cxGrid2Level1NotasFatTransferenciaExpedicao: TcxGridDBColumn
            Caption = 'Transfer'#234'ncia Expedi'#231#227'o'
            DataBinding.FieldName = 'finalizada_tranferencia_pedido'
            PropertiesClassName = 'TcxCheckBoxProperties'
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Properties.ReadOnly = True
            Width = 130
          end
          object cxGrid2Level1NotasFatbotaoTranferenciaExpedicao: TcxGridDBColumn
            Caption = ''
            DataBinding.FieldName = 'botao_tranferencia_pedido'
            PropertiesClassName = 'TcxButtonEditProperties'
            Width = 60
          end
        end
        object cxGrid2Level1: TcxGridLevel
          GridView = cxGrid2Level1NotasFat
        end
      end
    end
  end
end
